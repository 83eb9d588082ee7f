/*
 * Finds content files by relative path in one or two root folders, searched in a fixed order.
 * Single files are found through Locate, where the first root that holds the path wins. The
 * readers build on one another: Bytes and LoadJson on Text, which turns an empty result of TryText
 * into an exception.
 */
#include "engine/storage/resources.h"

#include <filesystem>
#include <set>

#include "engine/storage/files.h"

namespace Engine::Resources {
namespace {

namespace fs = std::filesystem;

const std::vector<fs::path>& Roots() {
    static const std::vector<fs::path> roots = [] {
        const fs::path home = Files::ExecutableFolder();
        const bool isBuildTree = fs::is_symlink(home / "source-content");
        // The order matters: a file in the first root hides its namesake in the second, and Folder
        // returns the first alone.
        return isBuildTree ? std::vector{home / "source-content", home / "content"}
                           : std::vector{home.parent_path() / "share/gonflo/content"};
    }();
    return roots;
}

}  // namespace

std::optional<std::string> Locate(std::string_view path) {
    if (!Files::StaysInside(path)) return std::nullopt;
    std::error_code missing;
    for (const fs::path& root : Roots())
        if (fs::is_regular_file(root / path, missing)) return root / path;
    return std::nullopt;
}

std::string Folder() {
    return Roots().front();
}

bool Exists(std::string_view path) {
    return Locate(path).has_value();
}

std::optional<std::string> TryText(std::string_view path) {
    const auto location = Locate(path);
    return location ? Files::Read(*location) : std::nullopt;
}

std::string Text(std::string_view path) {
    auto text = TryText(path);
    if (!text) throw ResourceNotFound(path);
    return std::move(*text);
}

std::vector<std::uint8_t> Bytes(std::string_view path) {
    const std::string text = Text(path);
    return {text.begin(), text.end()};
}

Json LoadJson(std::string_view path) {
    return Json::Parse(Text(path), path);
}

std::vector<std::string> List(std::string_view folder) {
    if (!Files::StaysInside(folder)) return {};
    // The set sorts the paths and merges namesakes, so rooms/a.json in both roots is listed once.
    std::set<std::string> paths;
    std::error_code missing;
    // A root without the folder sets the error and gives an empty range, so the other root is
    // still listed.
    for (const fs::path& root : Roots())
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, missing))
            if (entry.is_regular_file()) paths.insert(entry.path().lexically_relative(root));
    return {paths.begin(), paths.end()};
}

}  // namespace Engine::Resources
