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
struct DebugPanel {
    /// The column that holds its widgets.
    Engine::Object& content;
    /// The button that opens it.
    Engine::Object& opener;
};
/// Adds the panel, hidden, and the button that opens it.
DebugPanel AddDebugPanel(std::function<void(bool shown)> toggled);
/// Stands the button that opens the panel over the banner while there is one, as the game's own bars stand.
void StandDebugOpener(Engine::Object& opener, bool overBanner);

}  // namespace Gonflo::PublisherScreens
