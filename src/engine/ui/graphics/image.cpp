/*
 * Paints a sprite, whole or cut down to fillAmount. Draw gets the picture's place from
 * PictureArea, then sends a partial radial fill to DrawFan and everything else to DrawBar, where a
 * full radial fill comes out whole. Only a sprite without a border asks a layout for a length or
 * has its proportions kept.
 */
#include "engine/ui/graphics/image.h"

#include "engine/render/batch/batch.h"
#include "engine/ui/layout/layout.h"

namespace Engine {
namespace {

constexpr float FullTurn = 360;
/// A fan has a spoke this often, which puts one in each corner of the picture.
constexpr float SpokeDegrees = 45;

}  // namespace

Image::Image(Sprite sprite, Color color) : sprite(std::move(sprite)) {
    this->color = color;
}

void Image::SetSprite(Sprite newSprite) {
    if (sprite == newSprite) return;
    sprite = std::move(newSprite);
    MarkLayoutDirty(object);
}

float Image::PreferredLength(int axis) const {
    return sprite && !sprite.HasBorder() ? sprite.NativeSize()[axis] : -1;
}

void Image::Draw(Batch& batch) const {
    if (!sprite || !(fillAmount > 0)) return;
    if (fillAmount < 1 && (fill == ImageFill::Clockwise || fill == ImageFill::CounterClockwise))
        DrawFan(batch, PictureArea());
    else
        DrawBar(batch, PictureArea());
}

Rect Image::PictureArea() const {
    const Vec2 native = preserveAspect && !sprite.HasBorder() ? sprite.NativeSize() : Vec2(0);
    if (native.x <= 0 || native.y <= 0) return rect.LocalRect();
    const Vec2 ratio = rect.Size() / native;
    // The tighter axis decides: a picture of 50 by 50 in 200 by 100 becomes 100 by 100, and the
    // pivot says where the spare room goes.
    const Vec2 size = native * std::min(ratio.x, ratio.y);
    return {-size * rect.Pivot(), size * (1.f - rect.Pivot())};
}

void Image::DrawBar(Batch& batch, const Rect& area) const {
    const int axis = fill == ImageFill::FromBottom || fill == ImageFill::FromTop;
    Rect part{{0, 0}, {1, 1}};
    if (fill == ImageFill::FromRight || fill == ImageFill::FromTop)
        part.min[axis] = 1 - Clamp01(fillAmount);
    else
        part.max[axis] = Clamp01(fillAmount);

    // A plain sprite is cut by the same share as its area, so it is revealed and not squeezed. A
    // sliced one is drawn smaller, with its border whole.
    const Rect shown{area.min + area.Size() * part.min, area.min + area.Size() * part.max};
    if (sprite.HasBorder())
        batch.DrawSliced(sprite, shown, {}, borderScale);
    else
        batch.DrawSprite(sprite, shown, {}, part);
}

void Image::DrawFan(Batch& batch, const Rect& area) const {
    std::vector<Batch::Vertex> vertices{{area.Center(), Vec2(0.5f)}};
    std::vector<std::uint32_t> indices;
    const float sweep = fillAmount * FullTurn;
    // A fillAmount of 0.3 sweeps 108 degrees, so 3 slices end at 45, 90 and 108.
    const auto spokes = std::uint32_t(CeilToInt(sweep / SpokeDegrees));
    for (std::uint32_t spoke = 0; spoke <= spokes; ++spoke) {
        const float turned = std::min(sweep, float(spoke) * SpokeDegrees);
        const Vec2 direction = DirectionAt(90 + (fill == ImageFill::Clockwise ? -turned : turned));
        // Dividing by the longer component pushes the direction out to the square's edge, so 45
        // degrees lands on the corner (1, 1).
        const Vec2 uv = 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
        vertices.push_back({area.min + area.Size() * uv, uv});
        if (spoke > 0) indices.insert(indices.end(), {0, spoke, spoke + 1});
    }
    batch.DrawTriangles(vertices, indices, sprite, area.Size());
}

}  // namespace Engine
