#pragma once

#include "engine/render/renderer.h"

namespace Gonflo::MaterialPropertyBlockUtils {

/// Recolours this renderer alone, without copying its material.
inline void UpdatePropertyBlockColor(Engine::Renderer& renderer, Engine::Color newColor) {
    renderer.overrides.SetColor(newColor);
}

/// The straight line through (x1, y1) and (x2, y2), at `x`.
constexpr float Map(float x, float x1, float x2, float y1, float y2) {
    const float slope = (y2 - y1) / (x2 - x1);
    return (y1 - slope * x1) + slope * x;
}

}  // namespace Gonflo::MaterialPropertyBlockUtils
