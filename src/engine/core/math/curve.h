#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/math/math.h"

namespace Engine {

/// A value over time: cubic pieces through keys, level before the first and after the last. 0 when it has no keys.
struct AnimationCurve {
    struct Key {
        float time;
        float value;
        float inSlope = 0;
        float outSlope = 0;
    };

    /// In rising order of time.
    std::vector<Key> keys;

    static AnimationCurve Constant(float value);
    /// Straight lines through (time, value) points.
    static AnimationCurve Linear(std::initializer_list<Vec2> points);
    /// A smooth line through (time, value) points, level at both ends and at each peak.
    static AnimationCurve Smooth(std::initializer_list<Vec2> points);

    float Evaluate(float time) const;
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }
};

}  // namespace Engine
