#pragma once

#include <functional>

#include "engine/core/math/math.h"

/// The coins that are earned in a room.
namespace Gonflo::BalloonCoins {

struct Flight {
    float coinScale = 0.75f;
    std::function<void()> onLanded;
};

/// A tenth of the value. Values double from room to room; from the fourth on, coins no longer do.
int For(int balloonValue, int roomIndex = 0);
/// Counts the coins for the level, flies them, and banks them after `bankingDelay` real seconds.
void Pay(int amount, Engine::Vec3 from, Flight flight = {}, float bankingDelay = 1);
/// Only shows them, flying from a place in the world to the counter. False when there is no counter to fly to.
bool Fly(int amount, Engine::Vec3 from, Flight flight = {});

}  // namespace Gonflo::BalloonCoins
