#pragma once

#include <vector>

#include "engine/core/transform.h"
#include "engine/physics/layer_mask.h"

namespace Gonflo {

struct ParabolaData {
    std::vector<Engine::Vec3> WorldSpacePoints;
    float WorldHeightBetweenStartAndEnd = 0;
    float WorldMaxHeight = 0;
    /// The launch speed, and its level and upward parts.
    float Velocity = 0;
    float Vx = 0;
    float Vy = 0;
    float FlightTime = 0;
    Engine::Vec3 WorldParabolaSummit;
};

/// Works out the throw, in three dimensions, that lands on the ground a given distance ahead.
struct Parabola {
    Engine::LayerMask stopProjectileMask;
    float defaultGroundHeight = 0;
    float g = 9.81f;

    /// `resolution` points, from the launcher along its pitch and yaw. With `testCollision` they end at the first
    /// thing in the way, and with `refineIfCollision` too all of them are spread over that shorter arc.
    /// There are none when the launcher aims at or below the landing point, which no throw then reaches.
    ParabolaData GetParabolaWithRange(const Engine::Transform& launcher, float range, int resolution,
                                      bool testCollision, bool refineIfCollision) const;
};

}  // namespace Gonflo
