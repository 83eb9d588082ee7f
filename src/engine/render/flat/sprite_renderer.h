#pragma once

#include "engine/render/batch/styles.h"
#include "engine/render/renderer.h"

namespace Engine {

/// A picture in the world, in its object's xy plane. One with a border is drawn sliced.
class SpriteRenderer : public Renderer {
public:
    /// How many of a picture's own units make one world unit.
    static constexpr float PictureUnits = 100;

    Sprite sprite;
    Color color;
    /// In local units. A side that is 0 follows from the other, or from the picture's own size.
    Vec2 size;
    /// The point of the picture that lies at the origin, from (0, 0) at its bottom left to (1, 1).
    Vec2 pivot{0.5f};
    /// When not 0, the picture repeats at this size.
    Vec2 tileSize;
    bool flipX = false;
    bool flipY = false;

    explicit SpriteRenderer(Sprite sprite = {}, Vec2 size = {}) : sprite(std::move(sprite)), size(size) {}

    Bounds LocalBounds() const override;

private:
    void Draw(Batch& batch, const View& view) const override;
    void DrawShadow(Batch& batch, const View& view) const override { Draw(batch, view); }

    Rect Area() const;
};

}  // namespace Engine
