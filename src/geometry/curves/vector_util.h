#pragma once

#include <span>
#include <vector>

#include "engine/core/math/math.h"

namespace Gonflo::VectorUtil {

/// Shorter than 1e-5.
inline bool IsZero(Engine::Vec3 vector) {
    return Engine::SquaredLength(vector) < 1e-10f;
}

/// The foot of `point` on the endless line through the two ends.
Engine::Vec3 ProjectPoint(Engine::Vec3 point, Engine::Vec3 segmentStart, Engine::Vec3 segmentEnd);
/// Brings a point of that line back between the ends.
Engine::Vec3 ClampProjection(Engine::Vec3 point, Engine::Vec3 start, Engine::Vec3 end);
/// The nearest point of the segment.
Engine::Vec3 ClampPoint(Engine::Vec3 point, Engine::Vec3 segmentStart, Engine::Vec3 segmentEnd);

/// The unit normal of a triangle.
Engine::Vec3 GetNormal(Engine::Vec3 a, Engine::Vec3 b, Engine::Vec3 c);
/// The signed share of the way from `b` to `c` at which `a` lies.
float GetPercentageAlong(Engine::Vec3 a, Engine::Vec3 b, Engine::Vec3 c);
/// Whether `b` does not lie ahead of `a` along `direction`.
bool IsLeft(Engine::Vec3 direction, Engine::Vec3 a, Engine::Vec3 b);

/// With z = 0.
std::vector<Engine::Vec3> ConvertV2ToV3List(std::span<const Engine::Vec2> points);
std::vector<Engine::Vec2> ConvertV3ToV2List(std::span<const Engine::Vec3> points);

}  // namespace Gonflo::VectorUtil
