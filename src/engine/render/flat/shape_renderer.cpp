/*
 * Draws a box centred on the object's origin through the batch, with bounds that leave room for
 * its soft edge.
 */
#include "engine/render/flat/shape_renderer.h"

#include "engine/render/batch/batch.h"
#include "engine/render/graphics.h"

namespace Engine {

Bounds ShapeRenderer::LocalBounds() const {
    return Bounds::Around({}, {glm::abs(size) + style.softness, 0});
}

void ShapeRenderer::Draw(Batch& batch, const View&) const {
    batch.SetTint(batch.GetTint() * color * MaterialColor());
    batch.SetAdditive(IsAdditive());
    batch.DrawBox(Rect::Around({}, size), style);
}

void ShapeRenderer::DrawShadow(Batch& batch, const View&) const {
    const Vec2 scale = glm::abs(Vec2(transform.WorldScale()));
    if (scale.x == 0 || scale.y == 0) return;
    BoxStyle shadow = style;
    // The shadow's softness is in world units and the style's in local ones: 0.2 at a scale of 2
    // becomes 0.1. A softer style keeps its own.
    shadow.softness = std::max(style.softness, Use<Graphics>().shadows.softness / std::max(scale.x, scale.y));
    // Takes only the alpha, so the shape's colour does not stain its shadow.
    batch.SetTint(batch.GetTint() * Color::White.WithAlpha(color.a * MaterialColor().a));
    batch.DrawBox(Rect::Around({}, size), shadow);
}

}  // namespace Engine
