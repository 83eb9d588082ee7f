#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

/// Whole files by their path on the disk. The game itself goes through `Resources` and `DataFolder`.
namespace Engine::Files {

/// Nothing for a file that is missing, unreadable or a folder. For files of the game's own, such as its content.
std::optional<std::string> Read(const std::string& path);

/// What came of reading a file that anyone may have put in its place.
struct Reading {
    /// The whole file, when it could be read.
    std::optional<std::string> contents;
    /// Why a file that is there was not read, fit for a log line; empty when it was read or is missing.
    std::string refusal;

    bool IsMissing() const { return !contents && refusal.empty(); }
};

/// Reads a regular file of at most `mostBytes`. Anything else (a folder, a pipe, a device, a larger file, one that
/// cannot be opened) is refused without waiting on it or reading past the bound.
Reading ReadRegular(const std::string& path, std::size_t mostBytes);
/// Writes aside and renames. The result is empty on success. Whatever stands in the place that it writes aside to,
/// and is no regular file, is moved to a free name beside it first, with a warning.
[[nodiscard]] std::error_code Replace(const std::string& path, std::string_view contents);
/// Adds to a regular file, or makes it. Whatever else stands there (a folder, a pipe, a device, a link, even to a
/// regular file) is moved to a free name beside it first, with a warning, without waiting on it.
[[nodiscard]] std::error_code Append(const std::string& path, std::string_view contents);

/// Whether something stands at `path` that is neither a regular file nor a link to one: a folder, a pipe, a device,
/// or a link that leads nowhere or loops.
bool IsOdd(const std::string& path);
/// A name beside `path` that nothing has: `path` followed by ".unreadable-1", "-2" and so on.
std::string FreeNameBeside(const std::string& path);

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
