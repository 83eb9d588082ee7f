#pragma once

#include "engine/core/math/math.h"

namespace Engine {

/// What a camera sees at one moment.
struct View {
    /// Clip space is OpenGL's; view space has x right, y up and z ahead.
    Mat4 worldToView;
    Mat4 viewToClip;
    Mat4 worldToClip;
    Vec3 position;
    Vec3 right;
    Vec3 up;
    Vec3 forward;

    /// How far ahead of the camera a point lies.
    float DepthOf(Vec3 point) const { return glm::dot(point - position, forward); }
    /// A placement that looks the same from here, but whose origin is `distance` nearer.
    Mat4 Nearer(const Mat4& placement, float distance) const;
    /// False only when the box is wholly outside the frustum.
    bool Sees(const Bounds& bounds) const;
};

}  // namespace Engine
