/*
 * Reads, replaces and extends whole files through POSIX calls, and reports failures as error codes
 * or refusals. Both writers open with flags that neither wait nor follow a link, then let
 * OpenRegular judge what was opened. If it is no regular file, SetAside renames it out of the way
 * and the open is tried once more. Replace goes through a second file beside the target, while
 * Append writes to the target itself.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/storage/write_cut.h"

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

constexpr mode_t FileMode = 0644;

std::error_code LastError() {
    return {errno, std::generic_category()};
}

// Owns one descriptor and closes it on every way out of a scope. It cannot be copied, as two
// owners would close the same number twice.
class OpenFile {
public:
    OpenFile(const std::string& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, FileMode)) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() {
        if (IsOpen()) close(descriptor);
    }

    bool IsOpen() const { return descriptor >= 0; }

    const int descriptor;
};

// For a file that did not open, errno must still be the one that open left, so call this before
// anything else can change it.
std::error_code WriteAll(const OpenFile& file, std::string_view contents) {
    if (!file.IsOpen()) return LastError();
    while (!contents.empty()) {
        const ssize_t written = write(file.descriptor, contents.data(), contents.size());
        if (written < 0 && errno != EINTR) return LastError();
        // A write may take only a part: if 4 of 10 bytes went out, the next round sends the other
        // 6. An interrupted call is simply repeated.
        if (written > 0) contents.remove_prefix(written);
    }
    return {};
}

/// Up to `mostBytes`, and nothing on an error.
std::optional<std::string> ReadUpTo(const OpenFile& file, std::size_t mostBytes) {
    std::string contents;
    char block[16384];
    while (contents.size() < mostBytes) {
        // The request shrinks near the end, so the result never exceeds the bound.
        const ssize_t count = read(file.descriptor, block, std::min(sizeof block, mostBytes - contents.size()));
        if (count == 0) break;
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) contents.append(block, count);
    }
    return contents;
}

Reading Refused(std::string why) {
    return {std::nullopt, std::move(why)};
}

class NotRegularCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "files"; }
    std::string message(int) const override { return "it is not a regular file"; }
};

std::error_code NotRegular() {
    // Error codes compare by the address of their category, so there must be a single instance for
    // NotRegular() to equal itself.
    static const NotRegularCategory category;
    return {1, category};
}

/// Opens a file to write without waiting on a pipe or a device, and refuses all but a regular file.
std::error_code OpenRegular(const OpenFile& file) {
    // Opened with WriteFlags and O_NOFOLLOW, a pipe without a reader gives ENXIO, a link ELOOP and
    // a folder EISDIR. These count as something in the way, other errors as real failures.
    if (!file.IsOpen()) return errno == ENXIO || errno == ELOOP || errno == EISDIR ? NotRegular() : LastError();
    struct stat status;
    if (fstat(file.descriptor, &status) != 0) return LastError();
    return S_ISREG(status.st_mode) ? std::error_code() : NotRegular();
}

constexpr int WriteFlags = O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY;

/// Moves what stands at `path`, and is no regular file of its own, to a free name beside it; `why` says so.
std::error_code SetAside(const std::string& path, std::string_view why) {
    const std::string kept = FreeNameBeside(path);
    // Renaming acts on a link itself, so what it points to is left where it is.
    if (rename(path.c_str(), kept.c_str()) != 0) return LastError();
    Log::Warning("{} {}, and is kept as {}", path, why, kept);
    return {};
}

/// The file that a replacement is written to first is the game's own, so whatever else stands there is moved aside.
std::error_code WriteAside(const std::string& aside, std::string_view contents, const std::string& path) {
    for (int attempt = 0;; ++attempt) {
        // O_TRUNC drops whatever an interrupted earlier write left in this file.
        const OpenFile file(aside, WriteFlags | O_TRUNC | O_NOFOLLOW);
        std::error_code error = OpenRegular(file);
        if (error == NotRegular() && attempt == 0) {
            if (const std::error_code moved = SetAside(aside, fmt::format("stood where {} is written first", path)))
                return moved;
            // Only the first attempt gets here; a second odd file in the same place is returned as
            // an error, so the loop ends.
            continue;
        }
        if (!error) {
            WriteCut::Reach();
            error = WriteAll(file, contents);
        }
        // Without the sync a power cut could keep the rename and lose the contents.
        if (!error && fdatasync(file.descriptor) != 0) error = LastError();
        return error;
    }
}

}  // namespace

std::optional<std::string> Read(const std::string& path) {
    // A folder can be opened for reading, but the first read then fails, so it too gives nothing.
    const OpenFile file(path, O_RDONLY);
    return file.IsOpen() ? ReadUpTo(file, std::string().max_size()) : std::nullopt;
}

Reading ReadRegular(const std::string& path, std::size_t mostBytes) {
    // Looking first opens no device, and the open cannot wait for the writer of a pipe put there since.
    struct stat status;
    if (stat(path.c_str(), &status) != 0) return errno == ENOENT ? Reading() : Refused(LastError().message());
    const OpenFile file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (!file.IsOpen()) return Refused(LastError().message());
    // Checked again on the descriptor, since the path may have come to name something else after
    // the first look.
    if (fstat(file.descriptor, &status) != 0) return Refused(LastError().message());
    if (!S_ISREG(status.st_mode)) return Refused("it is not a regular file");
    const std::string tooLarge = fmt::format("it is larger than {} bytes", mostBytes);
    if (std::size_t(status.st_size) > mostBytes) return Refused(tooLarge);
    // One byte more than allowed is asked for, to notice a file that grew after its size was
    // taken: with a bound of 100, getting 101 bytes means refusal.
    std::optional<std::string> contents = ReadUpTo(file, mostBytes + 1);
    if (!contents) return Refused(LastError().message());
    if (contents->size() > mostBytes) return Refused(tooLarge);
    return {std::move(contents), {}};
}

std::error_code Replace(const std::string& path, std::string_view contents) {
    // Lying in the same folder keeps both names on one file system, where a rename swaps the file
    // in a single step.
    const std::string aside = path + ".new";
    std::error_code error = WriteAside(aside, contents, path);
    if (!error && (WriteCut::Reach(), rename(aside.c_str(), path.c_str()) != 0)) error = LastError();
    // After NotRegular, what stands at the aside name is not a file written here, so it is left
    // alone.
    if (error && error != NotRegular()) unlink(aside.c_str());
    return error;
}

std::error_code Append(const std::string& path, std::string_view contents) {
    // Not even a link to a regular file: what is added would land in a file elsewhere.
    for (int attempt = 0;; ++attempt) {
        const OpenFile file(path, WriteFlags | O_APPEND | O_NOFOLLOW);
        const std::error_code error = OpenRegular(file);
        // Success, a real failure and a second odd file all leave here; only a first odd file goes
        // on to be moved.
        if (error != NotRegular() || attempt > 0) return error ? error : WriteAll(file, contents);
        if (const std::error_code moved = SetAside(path, "is no regular file to add to")) return moved;
    }
}

bool IsOdd(const std::string& path) {
    std::error_code ignored;
    // The first test looks at the link itself and the second follows it, so a link that leads
    // nowhere exists yet is not regular, and counts as odd.
    return fs::exists(fs::symlink_status(path, ignored)) && !fs::is_regular_file(fs::status(path, ignored));
}

std::string FreeNameBeside(const std::string& path) {
    std::string aside;
    std::error_code ignored;
    int attempt = 0;
    // Links are not followed, so a name held by a dangling link counts as taken. For "a.json" with
    // its "-1" in use, the result is "a.json.unreadable-2".
    do aside = fmt::format("{}.unreadable-{}", path, ++attempt);
    while (fs::exists(fs::symlink_status(aside, ignored)));
    return aside;
}

bool StaysInside(std::string_view path) {
    const fs::path parts(path);
    // A NUL would cut the path short once it is passed on as a C string. Parts are compared whole,
    // so "a/../b" is turned down but "..a" is accepted.
    return !path.empty() && path.find('\0') == path.npos && !parts.has_root_path() &&
           std::ranges::none_of(parts, [](const fs::path& part) { return part == ".."; });
}

std::string ExecutableFolder() {
    // On Linux this link names the running program; read_symlink throws if it cannot be read.
    return fs::read_symlink("/proc/self/exe").parent_path();
}

TemporaryFolder::TemporaryFolder() : path(fs::temp_directory_path() / "gonflo-XXXXXX") {
    // mkdtemp writes the chosen name over the X's in place, so path holds the real folder from
    // here on.
    if (!mkdtemp(path.data())) throw std::system_error(LastError(), "Could not make a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The overload with an error code is used because an exception leaving a destructor would end
    // the program.
    fs::remove_all(path, ignored);
}

}  // namespace Engine::Files
