#include "engine/text/text_painter.h"

#include <optional>

#include "engine/core/world.h"
#include "engine/render/batch/batch.h"
#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/inline_sprites.h"

namespace Engine {
namespace {

using PlacedGlyph = Typesetting::PlacedGlyph;

/// In ems.
constexpr float FieldReach = float(Font::FieldReachPixels) / Font::FieldPixelsPerEm;
/// In ems: the room that a quad leaves around the ink for its smooth edge.
constexpr float EdgeMargin = 0.05f;
constexpr float LetterEdgeLevel = 128.f / 255;

/// One coat over a whole text. Lengths are in ems.
struct Coat {
    Color color;
    /// Beyond the letter's own edge.
    float spread = 0;
    float drop = 0;
    /// When set, the coat leaves bare what lies within this spread.
    std::optional<float> hollow;
};

float LevelAt(float spread) {
    return LetterEdgeLevel * (1 - spread / FieldReach);
}

void PaintGlyph(Batch& batch, const GlyphAtlas::Entry& entry, const PlacedGlyph& glyph, const Coat& coat) {
    if (!entry.page) return;
    const float bold = glyph.look->bold ? Typesetting::BoldWeight : 0;
    const float spread = std::min(coat.spread + bold, FieldReach - EdgeMargin);
    const float level = LevelAt(spread);
    const GlyphStyle ink = coat.hollow ? GlyphStyle{Color::Clear, coat.color, LevelAt(*coat.hollow + bold), level}
                                       : GlyphStyle{.fill = coat.color, .edge = level, .outlineEdge = level};

    // Most of the field is blank at any one spread, and blank pixels cost as much to draw as inked ones.
    const float blank = FieldReach - spread - EdgeMargin;
    const Vec2 blankUv = blank * entry.uv.Size() / entry.bounds.Size();
    const Vec2 origin = glyph.origin - Vec2(0, coat.drop * glyph.size);
    const Rect quad{origin + (entry.bounds.min + blank) * glyph.size, origin + (entry.bounds.max - blank) * glyph.size};
    batch.DrawGlyph(*entry.page, quad, {entry.uv.min + blankUv, entry.uv.max - blankUv}, ink);
}

void PaintSprite(Batch& batch, const PlacedGlyph& glyph, const std::string& name, float alpha) {
    const Vec2 center(glyph.cell.Center().x, glyph.origin.y + Font::CapHeight / 2 * glyph.size);
    batch.DrawSprite(Use<InlineSprites>().Find(name), Rect::Around(center, Vec2(Typesetting::SpriteSize * glyph.size)),
                     Color::White.WithAlpha(alpha));
}

}  // namespace

void PaintText(Batch& batch, const Typesetting::Placement& placement, const Markup& markup, const TextStyle& style) {
    GlyphAtlas& atlas = Use<GlyphAtlas>();
    // Ink under a see-through face would muddy it: the outline is then only a ring, and the lip fades first.
    const float opacity = style.color.a * batch.GetTint().a;
    const auto paintEdge = [&](float drop, float alpha) {
        Coat coat{style.outlineColor * Color::White.WithAlpha(style.color.a * alpha), style.weight + style.outline,
                  drop};
        if (opacity < 1 && drop == 0) coat.hollow = style.weight;
        for (const PlacedGlyph& glyph : placement.glyphs)
            if (glyph.look->sprite < 0) PaintGlyph(batch, atlas.Get(glyph.id), glyph, coat);
    };
    if (style.lip > 0) paintEdge(style.lip, std::pow(opacity, 4.f));
    if (style.outline > 0) paintEdge(0, 1);

    for (const PlacedGlyph& glyph : placement.glyphs) {
        const Markup::Look& look = *glyph.look;
        if (look.sprite >= 0) {
            PaintSprite(batch, glyph, markup.names[look.sprite], style.color.a);
        } else {
            const Color face = look.color ? *look.color * Color::White.WithAlpha(style.color.a) : style.color;
            PaintGlyph(batch, atlas.Get(glyph.id), glyph, {face, style.weight});
        }
    }
}

}  // namespace Engine
