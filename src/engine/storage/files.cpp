#include "engine/storage/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "engine/storage/write_cut.h"

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

constexpr mode_t FileMode = 0644;

std::error_code LastError() {
    return {errno, std::generic_category()};
}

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

std::error_code WriteAll(const OpenFile& file, std::string_view contents) {
    if (!file.IsOpen()) return LastError();
    while (!contents.empty()) {
        const ssize_t written = write(file.descriptor, contents.data(), contents.size());
        if (written < 0 && errno != EINTR) return LastError();
        if (written > 0) contents.remove_prefix(written);
    }
    return {};
}

/// Up to `mostBytes`, and nothing on an error.
std::optional<std::string> ReadUpTo(const OpenFile& file, std::size_t mostBytes) {
    std::string contents;
    char block[16384];
    while (contents.size() < mostBytes) {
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

}  // namespace

std::optional<std::string> Read(const std::string& path) {
    const OpenFile file(path, O_RDONLY);
    return file.IsOpen() ? ReadUpTo(file, std::string().max_size()) : std::nullopt;
}

Reading ReadRegular(const std::string& path, std::size_t mostBytes) {
    // Looking first opens no device, and the open cannot wait for the writer of a pipe put there since.
    struct stat status;
    if (stat(path.c_str(), &status) != 0) return errno == ENOENT ? Reading() : Refused(LastError().message());
    const OpenFile file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (!file.IsOpen()) return Refused(LastError().message());
    if (fstat(file.descriptor, &status) != 0) return Refused(LastError().message());
    if (!S_ISREG(status.st_mode)) return Refused("it is not a regular file");
    const std::string tooLarge = fmt::format("it is larger than {} bytes", mostBytes);
    if (std::size_t(status.st_size) > mostBytes) return Refused(tooLarge);
    std::optional<std::string> contents = ReadUpTo(file, mostBytes + 1);
    if (!contents) return Refused(LastError().message());
    if (contents->size() > mostBytes) return Refused(tooLarge);
    return {std::move(contents), {}};
}

std::error_code Replace(const std::string& path, std::string_view contents) {
    const std::string aside = path + ".new";
    const OpenFile file(aside, O_WRONLY | O_CREAT | O_TRUNC);
    WriteCut::Reach();
    std::error_code error = WriteAll(file, contents);
    // Without the sync a power cut could keep the rename and lose the contents.
    if (!error && fdatasync(file.descriptor) != 0) error = LastError();
    if (!error && (WriteCut::Reach(), rename(aside.c_str(), path.c_str()) != 0)) error = LastError();
    if (error) unlink(aside.c_str());
    return error;
}

std::error_code Append(const std::string& path, std::string_view contents) {
    return WriteAll(OpenFile(path, O_WRONLY | O_CREAT | O_APPEND), contents);
}

bool StaysInside(std::string_view path) {
    const fs::path parts(path);
    return !path.empty() && path.find('\0') == path.npos && !parts.has_root_path() &&
           std::ranges::none_of(parts, [](const fs::path& part) { return part == ".."; });
}

std::string ExecutableFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

TemporaryFolder::TemporaryFolder() : path(fs::temp_directory_path() / "gonflo-XXXXXX") {
    if (!mkdtemp(path.data())) throw std::system_error(LastError(), "Could not make a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

}  // namespace Engine::Files
