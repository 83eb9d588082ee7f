#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace Gonflo {

class LocalPublisher;

struct ScreenSize {
    int width = 0;
    int height = 0;
};

struct LaunchOptions {
    /// Empty for the system's usual place.
    std::string dataFolder;
    /// The remote configuration, in place of the shipped one.
    std::optional<Engine::Json> configuration;
    /// Where it gives a key twice in one object, as in "Energy.maxEnergy".
    std::vector<std::string> repeatedConfigurationKeys;
    std::optional<ScreenSize> size;
    /// Stored among the saved preferences before the game reads any.
    Engine::Json presetPrefs = Engine::Json::Object();
};

/// Boots the game in the current world, the same way for a player and for the driver. It runs no frame.
/// Throws when the game cannot start, with a message fit to print.
LocalPublisher& Launch(const LaunchOptions& options);
/// The same without opening a data folder. The next frame brings in the boot scene.
LocalPublisher& Assemble(Engine::Json configuration);

}  // namespace Gonflo
