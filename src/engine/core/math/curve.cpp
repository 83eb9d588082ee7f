/*
 * Builds keyed curves from points and samples them as cubic Hermite pieces; `Smooth` starts from
 * the slopes that `Linear` leaves on each side of a key and merges them.
 */
#include "engine/core/math/curve.h"

namespace Engine {

AnimationCurve AnimationCurve::Constant(float value) {
    return Linear({{0, value}, {1, value}});
}

AnimationCurve AnimationCurve::Linear(std::initializer_list<Vec2> points) {
    AnimationCurve curve;
    for (Vec2 point : points) {
        float slope = 0;
        // A point at the same time as the last key keeps slope 0, which avoids a division by zero
        // and makes a step.
        if (!curve.keys.empty() && point.x > curve.EndTime()) {
            Key& last = curve.keys.back();
            slope = last.outSlope = (point.y - last.value) / (point.x - last.time);
        }
        curve.keys.push_back({point.x, point.y, slope});
    }
    return curve;
}

AnimationCurve AnimationCurve::Smooth(std::initializer_list<Vec2> points) {
    AnimationCurve curve = Linear(points);
    for (Key& key : curve.keys) {
        // The harmonic mean of the two slopes never overshoots a neighbour.
        const float product = key.inSlope * key.outSlope;
        // Slopes 1 and 3 give 1.5. Ends and peaks have a product of 0 or less and go level.
        key.inSlope = key.outSlope = product > 0 ? 2 * product / (key.inSlope + key.outSlope) : 0;
    }
    return curve;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = next[-1];
    if (next == keys.end()) return last.value;

    // Never zero: `upper_bound` puts `next` strictly after `time`, and `last` at or before it.
    const float span = next->time - last.time;
    const float t = (time - last.time) / span;
    // Corrects the level-ended `SmoothStep` for the key slopes. From (0, 0) to (2, 4) with slopes
    // 2, time 0.5 gives 0.625 + 0.375 = 1, on the straight line.
    const float bend = (1 - t) * last.outSlope - t * next->inSlope;
    return SmoothStep(last.value, next->value, t) + span * t * (1 - t) * bend;
}

}  // namespace Engine
