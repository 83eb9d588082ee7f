#pragma once

#include "engine/core/math/color.h"
#include "engine/core/math/math.h"

namespace Engine {

/// One colour, or a blend from the top of a shape to its bottom.
struct Fill {
    Color top;
    Color bottom;

    constexpr Fill() = default;
    constexpr Fill(Color color) : top(color), bottom(color) {}
    constexpr Fill(Color top, Color bottom) : top(top), bottom(bottom) {}

    /// 0 is the bottom and 1 the top.
    constexpr Color At(float height) const { return Lerp(bottom, top, height); }
    constexpr Fill operator*(Color tint) const { return {top * tint, bottom * tint}; }
    bool operator==(const Fill&) const = default;
};

/// A rounded box with smooth edges. Lengths are in the units of the rectangle it is drawn in.
struct BoxStyle {
    /// A radius for circles and pills.
    static constexpr float Round = 1e6f;

    Fill fill;
    /// At most half of the shorter side counts.
    float radius = 0;
    /// Lies inside the edge. With a clear fill it makes a frame or a ring.
    float borderWidth = 0;
    Color borderColor;
    /// The width over which the edge fades, half inside and half outside: for shadows and glows.
    float softness = 0;
};

/// Part of a ring.
struct ArcStyle {
    Fill fill;
    /// Of the outer edge.
    float radius = 1;
    /// Inwards from there. As much as the radius makes a slice of pie.
    float thickness = 1;
    /// Counter-clockwise from +x; a negative sweep runs clockwise.
    float startDegrees = 90;
    float sweepDegrees = 360;
    bool roundEnds = false;
};

/// How a distance field is inked. Levels are the texture's values from 0 to 1, higher inside the glyph.
struct GlyphStyle {
    Fill fill;
    Color outlineColor = Color::Clear;
    /// The level at the edge of the face.
    float edge = 0.5f;
    /// The level at the outer edge of the outline; there is none unless it is below `edge`.
    float outlineEdge = 0.5f;
    /// The span of levels over which the outermost edge fades, beyond the pixel that it always takes.
    float softness = 0;
};

}  // namespace Engine
