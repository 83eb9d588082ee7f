#include "engine/storage/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <set>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/storage/files.h"

namespace Engine::DataFolder {
namespace {

namespace fs = std::filesystem;

struct Folder {
    std::string path;
    std::optional<Files::TemporaryFolder> temporary;
    /// Holds the lock. The system lets go of it however the run ends, so none is ever left stale.
    int claim = -1;
    /// The contents of each write that failed, by name.
    std::map<std::string, std::string, std::less<>> unwritten;
    /// The files known to have held a save, once read from `SavedList`.
    std::optional<std::set<std::string, std::less<>>> saved;

    ~Folder() { Release(); }
    void Release() {
        if (claim >= 0) close(std::exchange(claim, -1));
    }
};

std::string PathOf(std::string_view name) {
    return fs::path(Path()) / name;
}

/// Runs `change` on the path of that file, and logs what went wrong.
template <class Change>
bool Apply(std::string_view name, Change change) {
    const std::error_code error =
        Files::StaysInside(name) ? change(PathOf(name)) : std::make_error_code(std::errc::invalid_argument);
    if (error) Log::Error("Could not write {} in the data folder: {}", name, error.message());
    return !error;
}

std::error_code MakeParent(const std::string& path) {
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    return error;
}

std::error_code Replace(const std::string& path, std::string_view contents) {
    const std::error_code error = MakeParent(path);
    return error ? error : Files::Replace(path, contents);
}

/// The names of the files that have held a save, one a line.
constexpr const char* SavedList = "saved-files.txt";

std::set<std::string, std::less<>>& SavedNames() {
    auto& saved = Use<Folder>().saved;
    if (!saved) {
        saved.emplace();
        const std::string text = Files::ReadRegular(PathOf(SavedList), MostBytes).contents.value_or("");
        for (std::size_t start = 0, end; start < text.size(); start = end + 1) {
            end = std::min(text.find('\n', start), text.size());
            if (end > start) saved->emplace(text.substr(start, end - start));
        }
    }
    return *saved;
}

Files::Reading ReadQuietly(std::string_view name) {
    if (!Files::StaysInside(name)) return {};
    Files::Reading reading = Files::ReadRegular(PathOf(name), MostBytes);
    // An empty file is what a new one looks like; where a save was, it is one that lost all it held.
    if (reading.contents && reading.contents->empty() && WasSaved(name)) return {std::nullopt, "it is empty"};
    return reading;
}

std::string FreeNameBeside(std::string_view name) {
    const std::string path = PathOf(name);
    return std::string(name) + Files::FreeNameBeside(path).substr(path.size());
}

}  // namespace

void Open(const std::string& path) {
    Folder& folder = Use<Folder>();
    folder.Release();
    folder.saved.reset();
    std::error_code error;
    fs::create_directories(path, error);
    if (!error) folder.claim = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder.claim < 0) {
        const std::string reason = error ? error.message() : std::strerror(errno);
        throw StorageError(fmt::format("Cannot use the data folder {}: {}", path, reason));
    }
    if (flock(folder.claim, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw StorageError(fmt::format("The game is already running on the data folder {}", path));
    folder.path = fs::absolute(path);
}

std::string Path() {
    Folder& folder = Use<Folder>();
    if (folder.path.empty()) folder.path = folder.temporary.emplace().Path();
    return folder.path;
}

bool Exists(std::string_view name) {
    std::error_code missing;
    return Files::StaysInside(name) && fs::exists(PathOf(name), missing);
}

std::optional<std::string> Read(std::string_view name) {
    return ReadRegular(name).contents;
}

Files::Reading ReadRegular(std::string_view name) {
    Files::Reading reading = ReadQuietly(name);
    if (!reading.refusal.empty()) Log::Warning("{} in the data folder is not read: {}", name, reading.refusal);
    return reading;
}

bool Write(std::string_view name, std::string_view contents) {
    auto& unwritten = Use<Folder>().unwritten;
    const bool wrote = Apply(name, [&](const std::string& path) { return Replace(path, contents); });
    if (wrote)
        unwritten.erase(std::string(name));
    else if (Files::StaysInside(name))
        unwritten.insert_or_assign(std::string(name), contents);
    return wrote;
}

bool WriteAgain() {
    auto& unwritten = Use<Folder>().unwritten;
    std::erase_if(unwritten, [](const auto& write) { return !Replace(PathOf(write.first), write.second); });
    return unwritten.empty();
}

bool Append(std::string_view name, std::string_view contents) {
    // The file on the disk is behind a write that failed, which what is added follows.
    if (const auto unwritten = Use<Folder>().unwritten.find(name); unwritten != Use<Folder>().unwritten.end())
        return Write(name, unwritten->second + std::string(contents));
    return Apply(name, [&](const std::string& path) {
        const std::error_code error = MakeParent(path);
        return error ? error : Files::Append(path, contents);
    });
}

bool Delete(std::string_view name) {
    Use<Folder>().unwritten.erase(std::string(name));
    return Apply(name, [](const std::string& path) {
        std::error_code error;
        fs::remove(path, error);
        return error;
    });
}

void MarkSaved(std::string_view name) {
    auto& names = SavedNames();
    if (!Files::StaysInside(name) || names.contains(name)) return;
    names.emplace(name);
    std::string text;
    for (const std::string& saved : names) text += saved + '\n';
    // Without the list a file that lost what it held reads as a new one, which is what happened before the list.
    if (Replace(PathOf(SavedList), text)) names.erase(std::string(name));
}

bool WasSaved(std::string_view name) {
    return SavedNames().contains(name);
}

std::optional<std::string> KeepAside(std::string_view name) {
    const Files::Reading reading = ReadQuietly(name);
    if (reading.IsMissing()) return std::nullopt;
    const std::string aside = FreeNameBeside(name);
    if (reading.contents) return Write(aside, *reading.contents) ? std::optional(aside) : std::nullopt;
    // What cannot be read cannot be copied either, and moving it loses nothing.
    const bool moved = Apply(aside, [&](const std::string& path) {
        std::error_code error;
        fs::rename(PathOf(name), path, error);
        return error;
    });
    return moved ? std::optional(aside) : std::nullopt;
}

}  // namespace Engine::DataFolder
