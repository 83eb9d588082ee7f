#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/launch.h"
#include "engine/core/json.h"

namespace Gonflo {

/// The options of a program that launches the game: `--data`, `--config`, `--size` and any of its own.
struct CommandLine {
    struct Option {
        std::string name;
        std::string placeholder;
        std::string help;
        /// Holds the default, and receives what was given.
        std::string& value;
    };

    std::string description;
    bool requiresDataFolder = false;
    std::vector<Option> moreOptions;

    /// Nothing when help was asked for, and printed. Throws for whatever is wrong, with a message fit to print.
    std::optional<LaunchOptions> Parse(int count, char** arguments) const;
};

/// Reads "540x960". Throws `std::invalid_argument`.
ScreenSize ParseScreenSize(const std::string& text);
/// Reads a file that holds one JSON object, of a sane size. Throws with a message that names the file.
/// `repeatedKeys`, when given, receives the places of keys that the file gives twice in one object.
Engine::Json ReadJsonObject(const std::string& path, std::vector<std::string>* repeatedKeys = nullptr);

}  // namespace Gonflo
