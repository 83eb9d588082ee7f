/*
 * Computes orientations for curve points, either by carrying a previous point's frame along or by
 * building one from a tangent and an up reference. The carrying functions read the previous
 * point's rotation or right axis, so that point must be oriented first.
 */
#include "geometry/curves/frames.h"

#include "geometry/curves/vector_util.h"

using namespace Engine;

namespace Gonflo::Frames {
namespace {

Vec3 Reflect(Vec3 vector, Vec3 mirrorNormal) {
    if (VectorUtil::IsZero(mirrorNormal)) return vector;
    // Dividing by the squared length lets the mirror normal have any length: (1, 1, 0) mirrored by
    // (2, 0, 0) gives (-1, 1, 0).
    return vector - mirrorNormal * (2 * glm::dot(mirrorNormal, vector) / SquaredLength(mirrorNormal));
}

}  // namespace

Quat QLerp(Quat from, Quat to, float ratio) {
    ratio = Clamp01(ratio);
    // A quaternion and its negative mean the same rotation, so the sign of the dot product picks
    // the nearer of the two.
    return glm::normalize(from * (1 - ratio) + to * (Sign(glm::dot(from, to)) * ratio));
}

Quat RotateQuaternion(Quat oldQuaternion, float angleInDegrees, Vec3 rotationAxis) {
    return AngleAxis(angleInDegrees, rotationAxis) * oldQuaternion;
}

Quat GetOrientation_RotationFrame(const BezierPos& bezierPos, const BezierPos& previousBezierPos) {
    const Vec3 from = previousBezierPos.forward;
    const Vec3 to = bezierPos.forward;
    // Opposite tangents span no axis of their own.
    if (!VectorUtil::IsZero(to) && VectorUtil::IsZero(from + to))
        return RotateQuaternion(previousBezierPos.rotation, 180, previousBezierPos.right);
    const Vec3 axis = glm::cross(from, to);
    // atan2 needs no unit tangents, as both arguments scale alike: (1, 0, 0) to (0, 2, 0) gives
    // atan2(2, 0), or 90 degrees.
    return RotateQuaternion(previousBezierPos.rotation, std::atan2(glm::length(axis), glm::dot(from, to)) * RadToDeg,
                            axis);
}

Quat GetOrientation_RotationFrame_2(const BezierPos& bezierPos, const BezierPos& previousBezierPos) {
    const Vec3 chord = bezierPos.position - previousBezierPos.position;
    // The first reflection carries the old frame across the chord, and the second turns its
    // tangent onto the new one.
    const Vec3 turn = bezierPos.forward - Reflect(previousBezierPos.forward, chord);
    const Vec3 right = Reflect(Reflect(previousBezierPos.right, chord), turn);
    return LookRotation(bezierPos.forward, glm::cross(bezierPos.forward, right));
}

Quat GetOrientation_UpRef(Vec3 tangent, Vec3 upRef) {
    // The reference must not be parallel to the tangent, or the inner cross product is zero.
    return LookRotation(tangent, Normalized(glm::cross(tangent, Normalized(glm::cross(upRef, tangent)))));
}

Quat GetRotationMinimisingFrame(const BezierPos& bezierPos) {
    return GetOrientation_UpRef(bezierPos.forward, bezierPos.normal);
}

}  // namespace Gonflo::Frames
