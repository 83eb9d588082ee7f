/*
 * Fits a picture to a rectangle about its pivot, which bounds and drawing share. Flips are left
 * out of that rectangle and applied by each as a mirroring about the origin.
 */
#include "engine/render/flat/sprite_renderer.h"

#include "engine/render/batch/batch.h"

namespace Engine {

Rect SpriteRenderer::Area() const {
    Vec2 drawn = size;
    if (size.x == 0 || size.y == 0) {
        const Vec2 native = sprite.NativeSize();
        const Vec2 own = native.x > 0 ? native / PictureUnits : Vec2(1);
        // A picture of 200 by 100 is 2 by 1 units of its own, so a size of (4, 0) gives 4 by 2.
        // With both sides 0 it stays 2 by 1.
        drawn = own * (size.x != 0 ? size.x / own.x : size.y != 0 ? size.y / own.y : 1);
    }
    return {-pivot * drawn, (1.f - pivot) * drawn};
}

Bounds SpriteRenderer::LocalBounds() const {
    const Rect area = Area();
    const Vec2 mirror{flipX ? -1 : 1, flipY ? -1 : 1};
    return Bounds::Around({area.Center() * mirror, 0}, {glm::abs(area.Size()), 0});
}

void SpriteRenderer::Draw(Batch& batch, const View&) const {
    if (flipX || flipY) batch.SetTransform(batch.GetTransform() * TRS({}, {}, {flipX ? -1 : 1, flipY ? -1 : 1, 1}));
    batch.SetAdditive(IsAdditive());
    const Color tint = color * MaterialColor();
    if (tileSize != Vec2(0)) return batch.DrawTiled(sprite, Area(), tileSize, tint);
    batch.DrawSliced(sprite, Area(), tint, 1 / PictureUnits);
}

}  // namespace Engine
