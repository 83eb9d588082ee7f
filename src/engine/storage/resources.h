#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace Engine {

class ResourceNotFound : public std::runtime_error {
public:
    explicit ResourceNotFound(std::string_view path) : std::runtime_error("No such resource: " + std::string(path)) {}
};

/// The shipped content, by its path under content/ with its extension: "rooms/first.json". What the build generates
/// into its own content/ folder is found the same way. A path with ".." or a root is not found.
namespace Resources {

bool Exists(std::string_view path);
std::optional<std::string> TryText(std::string_view path);
/// These three throw `ResourceNotFound`; errors in JSON name the path.
std::string Text(std::string_view path);
std::vector<std::uint8_t> Bytes(std::string_view path);
Json LoadJson(std::string_view path);

/// The paths of the files in that folder and below it, sorted: {"rooms/a.json", "rooms/hard/b.json"}.
std::vector<std::string> List(std::string_view folder);
/// Where the file lies on the disk, for a library that opens it itself.
std::optional<std::string> Locate(std::string_view path);
/// Where content/ itself lies.
std::string Folder();

}  // namespace Resources
}  // namespace Engine
