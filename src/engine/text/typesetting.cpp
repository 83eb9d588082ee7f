/*
 * Turns marked-up text into placed glyphs in stages. `Shape` stores one row of glyphs measured in
 * ems, `Break` cuts that row into lines, `Fit` looks for an em at which the lines fit, and `Place`
 * converts the result to the box's coordinates. `Measure`, `Fit` and `Place` all get their lines
 * from `Break`, so they agree on where lines end. Until `Shape` has run there are no glyphs to
 * set.
 */
#include "engine/text/typesetting.h"

#include <limits>

#include "engine/core/world.h"
#include "engine/text/font.h"

namespace Engine {
namespace {

constexpr float Unbounded = std::numeric_limits<float>::infinity();
/// In ems. Lets a text fit a box of exactly its preferred size despite rounding.
constexpr float Slack = 0.01f;
/// Each try at fitting a wrapping text is this much smaller than the last.
constexpr float ShrinkStep = 0.95f;

// A side of zero or less sets no limit. Infinity then passes through the divisions by the em and
// still exceeds the width of any line.
Vec2 RoomIn(Rect box) {
    const Vec2 size = box.Size();
    return {size.x > 0 ? size.x : Unbounded, size.y > 0 ? size.y : Unbounded};
}

/// The share of the spare room that lies before the text.
template <class Alignment>
float Leading(Alignment alignment) {
    // Relies on the order of the enumerators: Left, Center, Right and Top, Middle, Bottom give 0,
    // 0.5 and 1.
    return float(alignment) / 2;
}

}  // namespace

// Glyphs point into `markup.looks`, so both are rebuilt together.
void Typesetting::Shape(std::string_view text, const TextStyle& newStyle) {
    style = newStyle;
    markup.Parse(text, style.size);
    glyphs.clear();
    for (const Font::ShapedGlyph& shaped : Use<Font>().Shape(markup.characters)) {
        const Markup::Look& look = markup.looks[shaped.character];
        const float weight = style.weight + (look.bold ? BoldWeight : 0);
        // Thickened strokes grow on both sides: the advance gains the weight twice, and the offset
        // moves right by one weight to keep the letter centred in it.
        const float advance = look.sprite >= 0 ? SpriteSize : shaped.advance + 2 * weight;
        glyphs.push_back({shaped.id, markup.characters[shaped.character], &look, advance * look.scale,
                          (shaped.offset + Vec2(weight, 0)) * look.scale});
    }
}

Vec2 Typesetting::Measure(float width) const {
    return Break(width > 0 ? width / style.size : Unbounded).size * style.size;
}

Typesetting::Block Typesetting::Break(float width) const {
    Block block;
    if (glyphs.empty()) return block;
    // `AddLine` counts the outline on both sides of a line, so it is taken off the limit here.
    // Without wrapping, only a newline breaks.
    const float limit = style.wrap ? width - 2 * style.outline + Slack : Unbounded;
    std::size_t begin = 0;
    std::size_t wordBegin = 0;
    float pen = 0;
    for (std::size_t i = 0; i < glyphs.size();) {
        const Glyph& glyph = glyphs[i];
        if (glyph.character == '\n') {
            AddLine(block, begin, i);
            begin = wordBegin = ++i;
            // A space may hang over the limit. `i > begin` leaves at least one glyph on each line,
            // so the loop advances even in a box narrower than a letter.
            pen = 0;
        } else if (glyph.character != ' ' && i > begin && pen + glyph.advance > limit) {
            // With no break point since the line began, the word itself is cut at `i`. Otherwise
            // the line goes back to the last one: with glyphs 1 em wide and a limit of 5, "abc
            // def" overflows at "e", returns to "d", and drops the space to leave "abc".
            block.splitsWord |= wordBegin == begin;
            if (wordBegin > begin) i = wordBegin;
            std::size_t end = i;
            while (end > begin && glyphs[end - 1].character == ' ') --end;
            AddLine(block, begin, end);
            begin = wordBegin = i;
            pen = 0;
        } else {
            pen += glyph.advance;
            ++i;
            if (glyph.character == ' ' || glyph.character == '-') wordBegin = i;
        }
    }
    // A text that ends in a newline gets an empty last line here.
    AddLine(block, begin, glyphs.size());
    return block;
}

void Typesetting::AddLine(Block& block, std::size_t begin, std::size_t end) const {
    // An empty line keeps the height of plain text. Others start from 0, so that a line of only
    // small letters is lower.
    Line line{begin, end, 0, begin == end ? 1.f : 0.f};
    for (std::size_t i = begin; i < end; ++i) {
        line.width += glyphs[i].advance;
        line.scale = std::max(line.scale, glyphs[i].look->scale);
    }
    block.lines.push_back(line);
    block.size.x = std::max(block.size.x, line.width + 2 * style.outline);
    block.size.y += line.scale * style.lineHeight;
}

float Typesetting::Fit(Vec2 room) const {
    const float smallest = style.size * Clamp(style.minScale, 0.01f, 1);
    // The blank above the first line and below the last may stick out of the box.
    const Vec2 allowance(Slack, std::max(style.lineHeight - 1, Slack));
    // Without wrapping the lines are the same at every size, so one division finds the em. The
    // lower bound on the divisor keeps it positive for an empty text.
    if (!style.wrap) {
        const Vec2 fits = room / glm::max(Break(Unbounded).size - allowance, Slack);
        return Clamp(std::min(fits.x, fits.y), smallest, style.size);
    }
    // Wrapping changes with the size, so sizes are tried downwards: 48, 45.6, 43.32 and so on. A
    // size that would cut a word is passed over even if the text fits.
    for (float size = style.size; size > smallest; size *= ShrinkStep) {
        const Block block = Break(room.x / size);
        const Vec2 needed = (block.size - allowance) * size;
        if (!block.splitsWord && needed.x <= room.x && needed.y <= room.y) return size;
    }
    // Returned without a test, so the text may still overflow at this size.
    return smallest;
}

Typesetting::Placement Typesetting::Place(Rect box) const {
    const Vec2 room = RoomIn(box);
    const float em = Fit(room);
    const Block block = Break(room.x / em);
    // Uses the box itself, as `room` may be infinite. Spare room is negative when the text is
    // larger, so centred text sticks out equally on both sides, and a box of zero size acts as an
    // anchor point.
    const Vec2 spare = box.Size() - block.size * em;
    const float left = box.min.x + spare.x * Leading(style.align);
    float top = box.max.y - spare.y * Leading(style.verticalAlign);

    Placement placement{.extent = {{left, top - block.size.y * em}, {left + block.size.x * em, top}},
                        .size = em,
                        .lineCount = int(block.lines.size())};
    placement.glyphs.reserve(glyphs.size());
    for (const Line& line : block.lines) {
        const float bottom = top - style.lineHeight * line.scale * em;
        const float baseline = (top + bottom - Font::CapHeight * line.scale * em) / 2;
        const float indent = style.outline + (block.size.x - 2 * style.outline - line.width) * Leading(style.align);
        float pen = left + indent * em;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Glyph& glyph = glyphs[i];
            const Rect cell{{pen, bottom}, {pen + glyph.advance * em, top}};
            placement.glyphs.push_back(
                {glyph.id, glyph.look, Vec2(pen, baseline) + glyph.offset * em, glyph.look->scale * em, cell});
            pen = cell.max.x;
        }
        top = bottom;
    }
    return placement;
}

}  // namespace Engine
