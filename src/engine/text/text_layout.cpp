/*
 * Keeps a text, its style and its box, and does the costly work when a result is asked for. There
 * are two stages: shaping depends on text and style, placing on the shaped text and the box.
 * Setters only mark a stage as out of date; the getters go through `Shaped` or `Placed`, which
 * redo what is needed. These const methods write to the cache, so even reading from two threads at
 * once needs a lock.
 */
#include "engine/text/text_layout.h"

#include "engine/text/font.h"
#include "engine/text/text_painter.h"
#include "engine/text/typesetting.h"
#include "engine/text/utf8.h"

namespace Engine {

struct TextLayout::Cache {
    Typesetting typesetting;
    bool shaped = false;
    std::optional<Typesetting::Placement> placement;
};

TextLayout::TextLayout() : cache(std::make_unique<Cache>()) {}

// Defined here because the `unique_ptr` needs the whole of `Cache` to destroy it.
TextLayout::~TextLayout() = default;

std::string TextLayout::PlainText() const {
    std::string plain;
    for (const char32_t character : Shaped().typesetting.Source().characters)
        if (character != Markup::SpriteCharacter) Utf8::Append(plain, character);
    return plain;
}

void TextLayout::SetText(std::string_view newText) {
    if (text == newText) return;
    text = newText;
    cache->shaped = false;
}

void TextLayout::SetStyle(const TextStyle& newStyle) {
    // Puts the old colours into the new style: if that equals the old style, nothing else differs.
    // Glyphs need no new shaping then, as `Draw` hands the present style to the painter.
    const bool onlyColorsChange = newStyle.Colored(style.color).OutlinedIn(style.outlineColor) == style;
    style = newStyle;
    if (!onlyColorsChange) cache->shaped = false;
}

void TextLayout::SetBox(Rect newBox) {
    // Shaping does not depend on the box, so it is kept.
    if (std::exchange(box, newBox) != newBox) cache->placement.reset();
}

Vec2 TextLayout::PreferredSize(float width) const {
    return Shaped().typesetting.Measure(width);
}

Rect TextLayout::Extent() const {
    return Placed().placement->extent;
}

Rect TextLayout::Letters() const {
    // Descenders reach about a fifth of an em under the baseline.
    constexpr float Descent = 0.2f;
    const Typesetting::Placement& placement = *Placed().placement;
    const float outline = style.outline * placement.size;
    // Starts inside out, so that the first glyph sets all four sides.
    Rect letters{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Typesetting::PlacedGlyph& glyph : placement.glyphs) {
        // Centres the capitals in the cell. For a cell from 0 to 10 and size 10 the baseline is
        // (10 - 7) / 2 = 1.5, and the capitals reach 8.5.
        const float baseline = (glyph.cell.min.y + glyph.cell.max.y - Font::CapHeight * glyph.size) / 2;
        letters.min = glm::min(letters.min, Vec2(glyph.cell.min.x, baseline - Descent * glyph.size) - outline);
        letters.max = glm::max(letters.max, Vec2(glyph.cell.max.x, baseline + Font::CapHeight * glyph.size) + outline);
    }
    // Still inside out, so there were no glyphs.
    if (letters.min.x > letters.max.x) return Rect::Around(box.Center(), {});
    return letters;
}

float TextLayout::FittedSize() const {
    return Placed().placement->size;
}

int TextLayout::LineCount() const {
    return Placed().placement->lineCount;
}

std::optional<std::string> TextLayout::LinkAt(Vec2 point) const {
    for (const Typesetting::PlacedGlyph& glyph : Placed().placement->glyphs)
        if (glyph.look->link >= 0 && glyph.cell.Contains(point))
            return cache->typesetting.Source().names[glyph.look->link];
    return {};
}

void TextLayout::Draw(Batch& batch) const {
    const Cache& placed = Placed();
    PaintText(batch, *placed.placement, placed.typesetting.Source(), style);
}

const TextLayout::Cache& TextLayout::Shaped() const {
    if (!cache->shaped) {
        // A placement belongs to the shaping it was made from, so it goes before the new one is
        // made.
        cache->placement.reset();
        cache->typesetting.Shape(text, style);
        cache->shaped = true;
    }
    return *cache;
}

const TextLayout::Cache& TextLayout::Placed() const {
    // `Shaped` must run before the check, as it may drop a placement that is out of date.
    if (!Shaped().placement) cache->placement = cache->typesetting.Place(box);
    return *cache;
}

}  // namespace Engine
