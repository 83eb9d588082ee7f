#pragma once

#include "engine/core/math.h"

namespace Gonflo::MathHelper {

using Engine::Pi;
inline constexpr float HalfPi = Pi / 2;

/// In double precision, and not clamped.
constexpr float Lerp(double from, double to, double step) {
    return float(from + (to - from) * step);
}

}  // namespace Gonflo::MathHelper
