#pragma once

#include "engine/core/math/math.h"

namespace Gonflo::MathHelper {

using Engine::Pi;
inline constexpr float HalfPi = Pi / 2;

/// In double precision, and not clamped.
constexpr float Lerp(double from, double to, double step) {
    return float(from + (to - from) * step);
}

/// `origin` itself for a line without a direction.
inline Engine::Vec2 FindNearestPointOnLine(Engine::Vec2 origin, Engine::Vec2 direction, Engine::Vec2 point) {
    const Engine::Vec2 along = Engine::Normalized(direction);
    return origin + along * glm::dot(point - origin, along);
}

}  // namespace Gonflo::MathHelper
