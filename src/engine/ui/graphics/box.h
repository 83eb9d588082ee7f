#pragma once

#include "engine/ui/graphics/graphic.h"

namespace Engine {

/// A rounded box, pill, circle, ring or arc, crisp at any size and needing no art.
class Box : public Graphic {
public:
    /// A radius that makes a pill of a long box and a circle of a square one.
    static constexpr float Round = 1e6f;

    /// A blend from the top down, or from left to right. `color` multiplies it.
    Color startColor;
    Color endColor;
    bool horizontalGradient = false;
    float radius = 0;
    /// Inside the edge.
    float borderWidth = 0;
    Color borderColor;
    /// The width of the blur across the edge, for shadows and glows.
    float softness = 0;
    /// Above 0, only a band this wide along the edge is painted.
    float ringWidth = 0;
    /// Under 1, the shape is that share of a disc or ring, clockwise from `arcStart` degrees past the top.
    float fillAmount = 1;
    float arcStart = 0;
    bool roundArcEnds = false;

    explicit Box(Color color = Color::White, float radius = 0);

    /// Also resets `color` to white, so that the two show as given.
    Box& Gradient(Color start, Color end);
    /// A border shows in its own colour, so this moves `color` into the fill.
    Box& Border(float width, Color border);
    Box& Soft(float width);
    Box& Ring(float width);
    /// Makes it stop the finger.
    Box& Blocking();

    Rect Extent() const override { return Insets(softness).Grow(rect.LocalRect()); }
    bool IsOpaque() const override;
    void Draw(Batch& batch) const override;

private:
    void DrawArc(Batch& batch) const;
};

}  // namespace Engine
