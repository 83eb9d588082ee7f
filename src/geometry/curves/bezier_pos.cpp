/*
 * Builds the frame of a curve point and derives its world-space values. The rotation is the source
 * for the axes, so UpdateRotation has to come before ComputeGlobalPosition, which does not run by
 * itself when the rotation changes.
 */
#include "geometry/curves/bezier_pos.h"

#include "geometry/curves/frames.h"

using namespace Engine;

namespace Gonflo {

BezierPos BezierPos::Between(const BezierPos& from, const BezierPos& to, float ratio) {
    // The parameter and distance restart with each segment, so blending them has meaning between
    // points of one segment; totalDistance runs on across nodes.
    BezierPos point{.t = Lerp(from.t, to.t, ratio),
                    .distance = Lerp(from.distance, to.distance, ratio),
                    .totalDistance = Lerp(from.totalDistance, to.totalDistance, ratio),
                    .position = Lerp(from.position, to.position, ratio),
                    .scale = Lerp(from.scale, to.scale, ratio),
                    .localToWorldMatrix = from.localToWorldMatrix};
    point.UpdateRotation(Frames::QLerp(from.rotation, to.rotation, ratio));
    // This is a unit direction taken from the blended rotation, not a blend of the two forwards.
    point.forward = point.rotation * Axis::Forward;
    return point;
}

void BezierPos::UpdateRotation(Quat newRotation) {
    rotation = newRotation;
    normal = rotation * Axis::Up;
    right = rotation * Axis::Right;
}

void BezierPos::ComputeGlobalPosition(const Mat4& localMatrix) {
    globalPosition = MultiplyPoint(localMatrix, position);
    globalRotation = RotationOf(localMatrix) * rotation;
    globalForward = globalRotation * Axis::Forward;
    globalNormal = globalRotation * Axis::Up;
    globalRight = globalRotation * Axis::Right;
    globalForceForward = globalRotation * forceForward;
}

}  // namespace Gonflo
