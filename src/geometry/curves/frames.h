#pragma once

#include "geometry/curves/bezier_pos.h"

/// Ways to orient a point of a curve.
namespace Gonflo::Frames {

/// The normalised straight blend along the shorter way, `ratio` clamped.
Engine::Quat QLerp(Engine::Quat from, Engine::Quat to, float ratio);
Engine::Quat RotateQuaternion(Engine::Quat oldQuaternion, float angleInDegrees, Engine::Vec3 rotationAxis);

/// Carries the previous point's orientation on to this one's tangent with the least twist.
Engine::Quat GetOrientation_RotationFrame(const BezierPos& bezierPos, const BezierPos& previousBezierPos);
/// The same by two reflections, which also takes the two positions into account.
Engine::Quat GetOrientation_RotationFrame_2(const BezierPos& bezierPos, const BezierPos& previousBezierPos);
/// Looks along the tangent, with `upRef` made perpendicular to it.
Engine::Quat GetOrientation_UpRef(Engine::Vec3 tangent, Engine::Vec3 upRef);
Engine::Quat GetRotationMinimisingFrame(const BezierPos& bezierPos);

}  // namespace Gonflo::Frames
