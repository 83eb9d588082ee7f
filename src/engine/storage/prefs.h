#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"

/// The saved preferences: ints, floats and strings by key. Changes stay in memory until a flush, which also comes by
/// itself when the app pauses or quits. Until `Open` is called nothing reaches the disk.
///
/// A key holds one value of one type; reading it as another type gives the fallback.
namespace Engine::Prefs {

/// Loads the store in the data folder. One that is damaged, or empty where a save was kept, is moved aside, with a
/// warning, and started afresh. One that can be read but not written is read, and is opened for writing again once it
/// can be, as when a full disk has room again; until then nothing is flushed. Either is reported to `StorageNotices`.
/// Throws `StorageError` when there is a store that cannot be read at all.
void Open();

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
/// Counts one more under the key, up to the largest int.
void Increment(std::string_view key);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);

/// Writes all changes or none, after trying again the writes to the data folder that failed. On failure it returns
/// false and keeps the changes for the next flush; the first failure is logged as an error and reported to
/// `StorageNotices`. A store that was opened read-only is first tried again, and returns false while it cannot be
/// written.
///
/// Asked for while a frame runs, it comes once at the frame's end, so that each flush of a frame is one transaction
/// and the files written in the frame reach the disk before it; it then returns whether the store can be written.
bool Flush();
/// False while the store found at launch to be one that cannot be written stays so.
bool IsWritable();
/// Whether what changes now can be saved: a store that could not be written is tried again first. For what must not
/// be done unless it is kept, such as a purchase.
bool CanSave();
/// Folds what the store's journal holds into its file, so that the file alone holds the saved game. A failure, as on
/// a full disk, loses nothing and is tried again at the next. Pausing and quitting do it after their flush.
void Checkpoint();
bool HasUnflushedChanges();

/// Every value, flushed or not, as one object.
Json ToJson();
/// Sets each member of an object of ints, floats and strings. Throws `JsonError` for anything else.
void SetAll(const Json& values);

}  // namespace Engine::Prefs
