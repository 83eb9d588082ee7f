#pragma once

#include <span>

#include "engine/render/flat/line_style.h"

namespace Engine {

class Batch;
struct View;

/// Draws a line through world points as a band that faces the camera, in the batch's tint. Its edges fade over
/// `softness` world units, or else one pixel.
void DrawRibbon(const Batch& batch, const View& view, std::span<const Vec3> points, bool loop, const LineStyle& style,
                bool additive, float softness = 0);
/// The box around such a line.
Bounds RibbonBounds(std::span<const Vec3> points, const LineStyle& style);

}  // namespace Engine
