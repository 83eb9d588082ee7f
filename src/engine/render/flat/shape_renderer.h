#pragma once

#include "engine/render/batch/styles.h"
#include "engine/render/renderer.h"

namespace Engine {

/// A flat rounded box, pill, disc or ring about its object's origin, smooth at any size.
class ShapeRenderer : public Renderer {
public:
    Vec2 size;
    BoxStyle style;
    /// Multiplies the style's colours.
    Color color;

    explicit ShapeRenderer(Vec2 size = Vec2(1), const BoxStyle& style = {}) : size(size), style(style) {}

    Bounds LocalBounds() const override;

private:
    void Draw(Batch& batch, const View& view) const override;
    void DrawShadow(Batch& batch, const View& view) const override;
};

}  // namespace Engine
