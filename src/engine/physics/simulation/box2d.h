#pragma once

#include <box2d/box2d.h>

#include "engine/core/transform.h"

namespace Engine {

inline b2Vec2 ToBox2D(Vec2 vector) {
    return {vector.x, vector.y};
}

inline Vec2 ToVec2(b2Vec2 vector) {
    return {vector.x, vector.y};
}

/// Box2D aborts on numbers that are not finite, and on those whose squares are not.
inline bool IsSimulable(float value) {
    return std::abs(value) < 1e9f;
}

inline bool IsSimulable(Vec2 vector) {
    return IsSimulable(vector.x) && IsSimulable(vector.y);
}

/// Where a body stands in the plane.
struct Pose {
    Vec2 position;
    float radians = 0;

    static Pose Of(const b2Body& body) { return {ToVec2(body.GetPosition()), body.GetAngle()}; }
    static Pose Of(const Transform& transform) {
        const Vec3 right = transform.Right();
        return {transform.Position2D(), std::atan2(right.y, right.x)};
    }

    bool IsSound() const { return IsSimulable(position) && IsSimulable(radians); }
    void Place(b2Body& body) const { body.SetTransform(ToBox2D(position), radians); }
    bool operator==(const Pose&) const = default;
};

/// Makes the broad phase look again at a body whose shapes or filters changed.
inline void RefreshProxies(b2Body& body) {
    Pose::Of(body).Place(body);
}

}  // namespace Engine
