#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

/// What can stand where a program keeps a file, as another program or a damaged disk may leave it.
namespace Testing::OddFiles {

enum class Kind { Pipe, Folder, LoopingLink };

inline constexpr Kind Kinds[] = {Kind::Pipe, Kind::Folder, Kind::LoopingLink};

inline const char* NameOf(Kind kind) {
    switch (kind) {
        case Kind::Pipe: return "a pipe";
        case Kind::Folder: return "a folder";
        case Kind::LoopingLink: return "a link that leads to itself";
    }
    return "";
}

/// In the place of whatever is at `path`.
inline void Make(const std::string& path, Kind kind) {
    std::filesystem::remove_all(path);
    switch (kind) {
        case Kind::Pipe:
            if (mkfifo(path.c_str(), 0644) != 0) throw std::system_error(errno, std::generic_category(), path);
            break;
        case Kind::Folder: std::filesystem::create_directory(path); break;
        case Kind::LoopingLink: std::filesystem::create_symlink(std::filesystem::path(path).filename(), path); break;
    }
}

/// Lets no one change the file, nor its owner or root, or lets them again. False where the file system cannot.
inline bool SetImmutable(const std::string& path, bool immutable) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    int flags = 0;
    bool done = file >= 0 && ioctl(file, FS_IOC_GETFLAGS, &flags) == 0;
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ioctl(file, FS_IOC_SETFLAGS, &flags) == 0;
    if (file >= 0) close(file);
    return done;
}

}  // namespace Testing::OddFiles
