#pragma once

#include <vector>

namespace Gonflo {

class RopeBase;

/// How the values that rooms are authored with become those that the player meets.
namespace LockValues {

/// The most that the first rope of a level asks.
inline constexpr int FirstLockCap = 50;

/// `locks` holds the first lock of each room, bottom first. Each asks what the one below did, because the old balloons
/// pay again, plus its own value at its room's zoom.
void Accumulate(const std::vector<RopeBase*>& locks);

int ForHardRoom(int value);
/// The merge mini-game's lock, which grows over the first twenty levels.
int ForMerge(int value, int level);

}  // namespace LockValues
}  // namespace Gonflo
