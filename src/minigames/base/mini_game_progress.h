#pragma once

namespace Gonflo {

struct MiniGameInfo;

/// What is saved about the mini-games. Every change is flushed.
namespace MiniGameProgress {

/// The highest numbered level won, counted from 1, which is also the index of the last one that is open.
int Reached(const MiniGameInfo& game);
/// `index` counts from 0. An earlier level changes nothing.
void RecordWin(const MiniGameInfo& game, int index);
/// Sets what `Reached` answers, lower or higher: the testers' way of opening or closing boards.
void SetReached(const MiniGameInfo& game, int reached);

/// Opened ahead of its saga level, for coins or a video.
bool IsUnlockedEarly(const MiniGameInfo& game);
void UnlockEarly(const MiniGameInfo& game);

/// The highest saga level whose game the player has looked at.
int HighestOpened();
void RecordOpened(int level);

}  // namespace MiniGameProgress
}  // namespace Gonflo
