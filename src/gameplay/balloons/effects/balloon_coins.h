#pragma once

#include <functional>

#include "engine/core/math.h"

/// The coins that balloons earn.
namespace Gonflo::BalloonCoins {

/// A tenth of the value. Values double from room to room; from the fourth on, coins no longer do.
int For(int balloonValue, int roomIndex = 0);
/// Counts the coins for the level, flies them from a place in the world to the counter, and banks them a second later.
void Pay(int amount, Engine::Vec3 from, float coinScale, std::function<void()> onLanded = {});

}  // namespace Gonflo::BalloonCoins
