#pragma once

#include <functional>
#include <string_view>

#include "engine/core/object.h"

/// The local publisher's own screens. They lie over the whole game and outlive scene loads.
namespace Gonflo::PublisherScreens {

/// These three stay until the object they return is destroyed.
Engine::Object& AskConsent(std::function<void(bool given)> answered);
Engine::Object& ShowAdCard(std::string_view caption, float seconds);
Engine::Object& ShowBanner();

/// Removes itself after a moment.
Engine::Object& ShowToast(std::string_view message);
/// Adds the panel, hidden, and the button that opens it. Returns the column that holds its widgets.
Engine::Object& AddDebugPanel(std::function<void(bool shown)> toggled);

}  // namespace Gonflo::PublisherScreens
