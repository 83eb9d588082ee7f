#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/storage/files.h"

namespace Engine {

/// The data folder or the preferences in it cannot be used. The message is fit to show to the player.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The folder that holds what the game saves. Until `Open` is called it is a temporary one that ends with the world.
///
/// Names are relative to it and may have folders ("shop/items.json"). A name with ".." or a root reads as missing and
/// cannot be written. A write that fails logs an error and returns false, and is tried again by `WriteAgain`.
namespace DataFolder {

/// No file of the folder that is read whole is larger.
inline constexpr std::size_t MostBytes = 64 << 20;

/// Makes the folder if need be and claims it for this run. Throws `StorageError`, also when another run holds it.
void Open(const std::string& path);
std::string Path();

bool Exists(std::string_view name);
/// Nothing for a file that is missing or refused.
std::optional<std::string> Read(std::string_view name);
/// The same, telling a missing file from one that is there but is refused: it is not a regular file of at most
/// `MostBytes`, cannot be opened, or is empty where a save was. A refusal is logged as a warning, in one line.
Files::Reading ReadRegular(std::string_view name);
/// Writes aside and renames, so that the file is always either the old one or the new one, whole.
bool Write(std::string_view name, std::string_view contents);
/// Tries once more each write that failed and has not been followed by one of the same file that succeeded, logging
/// nothing. True when none is left. Flushing the preferences calls it.
bool WriteAgain();
/// For logs.
bool Append(std::string_view name, std::string_view contents);
/// True when the file is gone, or never was there.
bool Delete(std::string_view name);
/// Records, once, that the file holds a save, so that finding it empty later is known as a loss: such a file is refused
/// by `ReadRegular`. For a file written whole; a failure to record it is tried again at the next call.
void MarkSaved(std::string_view name);
bool WasSaved(std::string_view name);
/// Copies the file to a name beside it that is still free, and returns that name; nothing when that fails, which is
/// logged. For a file that cannot be read, before anything is written over it. One that is refused is moved there.
std::optional<std::string> KeepAside(std::string_view name);

}  // namespace DataFolder
}  // namespace Engine
