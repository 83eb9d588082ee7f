#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "framework/ui/ui_settings.h"
#include "framework/utility/so_singleton.h"

namespace Talvik::InjectionFramework {
class Installer;
}

// What the game is made of, outside its scenes. Each of these is one file of one-line entries, grouped by feature.
namespace Gonflo {

/// The services that can be injected for the whole run.
void BindServices(Framework::Installer& project);
/// The screens that the UI frame opens by type, in their layers.
Framework::UISettings ListScreens();
/// The settings assets that are initialised at start-up, in order.
std::vector<Engine::Ref<Framework::SOSSingletonBase>> ListSettingsAssets();
/// The templates that are looked up by path.
void RegisterTemplates();

}  // namespace Gonflo
