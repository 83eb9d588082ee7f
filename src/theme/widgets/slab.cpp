/*
 * Paints a slab as layers from back to front: lip, face, highlight. Slab works out its radius and
 * lip from its size, unless they are set, and hands them to DrawSlab, which other widgets call
 * with shapes of their own.
 */
#include "theme/widgets/slab.h"

#include "engine/render/batch/batch.h"

using namespace Engine;

namespace Theme {
namespace {

/// Shares of the shorter side, and the most that they come to.
constexpr float RadiusShare = 0.31f;
constexpr float LargestRadius = 64;
constexpr float LipShare = 0.085f;
constexpr float LargestLip = 16;

constexpr Color Highlight = Color::White.WithAlpha(0.3f);

}  // namespace

float Slab::Radius() const {
    // A shorter side of 100 gives 31; from about 207 on it stays at 64.
    return radius.value_or(std::min(std::min(rect.Width(), rect.Height()) * RadiusShare, LargestRadius));
}

float Slab::Lip() const {
    return lip.value_or(std::min(std::min(rect.Width(), rect.Height()) * LipShare, LargestLip));
}

void Slab::Draw(Batch& batch) const {
    DrawSlab(batch, rect.LocalRect(), tone, {Radius(), Lip(), glossy});
}

void DrawSlab(Batch& batch, const Rect& area, const Tone& tone, const SlabShape& shape) {
    // The lip is taken out of the area, so a larger lip makes a lower face.
    const Rect face{area.min + Vec2(0, shape.lip), area.max};
    if (shape.lip > 0) {
        // The face hides all the rest of it.
        const float top = std::min(face.min.y + 2 * shape.radius, area.max.y - shape.lip);
        batch.DrawBox({area.min, {area.max.x, top}}, {tone.lip, shape.radius});
    }
    batch.DrawBox(face, {{tone.top, tone.bottom}, shape.radius});
    if (!shape.glossy) return;

    const float side = shape.radius * 0.32f;
    const float top = face.max.y - shape.radius * 0.19f;
    // On a tall face the radius limits the highlight: a height of 200 and a radius of 40 give 52,
    // not 64.
    const float height = std::min(face.Size().y * 0.32f, shape.radius * 1.3f);
    batch.DrawBox({{face.min.x + side, top - height}, {face.max.x - side, top}}, {Highlight, BoxStyle::Round});
}

}  // namespace Theme
