#pragma once

#include "engine/core/math/math.h"

namespace Gonflo {

/// Names a stored sample for `BezierCurve::Sample`, until the curve is sampled again.
using SampleId = int;
inline constexpr SampleId NoSample = -1;

/// A point of a curve with its frame, in the curve's space. The `global` fields are zero until they are computed.
struct BezierPos {
    int bezierIndex = 0;
    /// A stored sample at an open end links to itself.
    SampleId prevBezierPos = NoSample;
    SampleId nextBezierPos = NoSample;
    /// From 0 to 1 within its segment.
    float t = 0;
    /// Arc lengths from the start of its segment, and of the curve.
    float distance = 0;
    float totalDistance = 0;
    Engine::Vec3 position;
    Engine::Quat rotation;
    Engine::Vec2 scale;
    /// The direction of travel; zero where the curve has none.
    Engine::Vec3 forward;
    Engine::Vec3 normal;
    Engine::Vec3 right;
    /// The forward of `rotation` on a curve that forces its normals.
    Engine::Vec3 forceForward;

    Engine::Vec3 globalPosition;
    Engine::Quat globalRotation;
    Engine::Vec3 globalForward;
    Engine::Vec3 globalNormal;
    Engine::Vec3 globalRight;
    Engine::Vec3 globalForceForward;

    /// Whether it lies on a node.
    bool isControlPoint = false;
    Engine::Mat4 localToWorldMatrix{1};

    /// The point at `ratio` of the straight way between two others, with no links and no segment.
    static BezierPos Between(const BezierPos& from, const BezierPos& to, float ratio);

    /// `normal` and `right` follow; `forward` stays.
    void UpdateRotation(Engine::Quat newRotation);
    void ComputeGlobalPosition() { ComputeGlobalPosition(localToWorldMatrix); }
    void ComputeGlobalPosition(const Engine::Mat4& localMatrix);
};

}  // namespace Gonflo
