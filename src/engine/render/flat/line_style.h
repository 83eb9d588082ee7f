#pragma once

#include "engine/core/math/color.h"
#include "engine/render/image/sprite.h"

namespace Engine {

/// How a line or a trail looks. Lengths are in world units, and values blend from its start to its end.
struct LineStyle {
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor;
    Color endColor;
    bool roundEnds = true;
    /// With both above 0 the line is dashed. Round ends reach into the gaps, so a tiny dash makes a dot.
    float dashLength = 0;
    float gapLength = 0;
    /// Runs along the line, once in each `tileLength`, or once in all when that is 0.
    Sprite sprite;
    float tileLength = 0;
    /// Slides the dashes and the tiles along the line.
    float offset = 0;

    void SetWidth(float width) { startWidth = endWidth = width; }
    void SetColor(Color color) { startColor = endColor = color; }
};

}  // namespace Engine
