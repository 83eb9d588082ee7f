#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

/// Whole files by their path on the disk. The game itself goes through `Resources` and `DataFolder`.
namespace Engine::Files {

/// Nothing for a file that is missing, unreadable or a folder.
std::optional<std::string> Read(const std::string& path);
/// The same, but reads no more than `mostBytes`: for a path from outside, which may name an endless device.
std::optional<std::string> ReadPrefix(const std::string& path, std::size_t mostBytes);
/// Writes aside and renames. The result is empty on success.
[[nodiscard]] std::error_code Replace(const std::string& path, std::string_view contents);
[[nodiscard]] std::error_code Append(const std::string& path, std::string_view contents);

/// Whether `path` names something inside whatever folder it is joined to: it is not empty and has no root and no "..".
bool StaysInside(std::string_view path);
/// Where the running program lies.
std::string ExecutableFolder();

/// A new, empty folder that is removed, with all in it, when this is destroyed.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return path; }

private:
    std::string path;
};

}  // namespace Engine::Files
