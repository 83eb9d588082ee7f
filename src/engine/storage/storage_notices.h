#pragma once

#include <vector>

/// What the player must be told about the saved game. The storage layer reports each kind once a run, as it happens;
/// the game takes them when it has a screen to show them on.
namespace Engine::StorageNotices {

enum class Notice {
    /// The saved game could not be read, and is kept aside under another name.
    SavedGameSetAside,
    /// Another saved file could not be read, and is kept aside under another name.
    FileSetAside,
    /// The saved game can be read but not written: what happens from now on will not be kept.
    CannotSave,
};

void Report(Notice notice);
/// Reports it even when it was reported before, as for something that the player has just been refused.
void Remind(Notice notice);
/// Those reported since the last call, in order.
std::vector<Notice> Take();

}  // namespace Engine::StorageNotices
