#pragma once

#include <vector>

namespace Gonflo {

struct Item;

/// Each won level is a step towards a locked shape. The steps and the choice of shape live in the saved preferences.
namespace SkinProgression {

int Progress();
void SetProgress(int steps);
/// The last two shapes take longer.
int StepsNeeded();
/// Null when no shape is locked.
Item* OfferedSkin();
/// Moves the offer on to the next locked shape.
void Decline();
/// Empties a full bar whose shape was not taken.
void RestartIfFull();
/// The levels at which shapes have been and will be reached, in order. It also does `RestartIfFull`.
std::vector<int> LevelsForNextRewards();

}  // namespace SkinProgression
}  // namespace Gonflo
