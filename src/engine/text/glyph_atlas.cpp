/*
 * Makes a glyph's distance field on first request, copies it into a page and remembers where it
 * lies. `Get` and the per-frame preparation share one path, so a glyph asked for early is not made
 * again.
 */
#include "engine/text/glyph_atlas.h"

#include "engine/core/world.h"
#include "engine/render/image/texture.h"
#include "engine/text/font.h"

namespace Engine {
namespace {

/// Holds all of ASCII.
constexpr int PageSize = 1024;

}  // namespace

GlyphAtlas::GlyphAtlas() {
    World::Current().Schedule(Phase::Draw, *this, [this] { PrepareNext(); });
}

// A field takes some milliseconds, and a screen full of new letters would stutter. So ASCII is made ahead, a character
// in each frame.
void GlyphAtlas::PrepareNext() {
    // Runs from `!` to `~`, 94 characters, then does nothing.
    if (nextToPrepare > U'~') return;
    for (const Font::ShapedGlyph& glyph : Use<Font>().Shape({&nextToPrepare, 1})) Get(glyph.id);
    ++nextToPrepare;
}

const GlyphAtlas::Entry& GlyphAtlas::Get(std::uint32_t glyph) {
    const auto known = entries.find(glyph);
    // A blank glyph's empty entry is stored too, so it is not rendered again. The reference stays
    // good as the map grows, since `unordered_map` does not move its elements.
    return known != entries.end() ? known->second : entries[glyph] = Add(glyph);
}

GlyphAtlas::Entry GlyphAtlas::Add(std::uint32_t glyph) {
    const Font::DistanceField field = Use<Font>().Render(glyph);
    if (field.pixels.empty()) return {};

    MakeRoom(field.width, field.height);
    page->Update(cursor.x, cursor.y, field.width, field.height, field.pixels);
    // Rows run downwards in the page, so the glyph's bottom has the larger y.
    const Vec2 bottomLeft(cursor.x, cursor.y + field.height);
    const Vec2 topRight(cursor.x + field.width, cursor.y);
    cursor.x += field.width;
    rowHeight = std::max(rowHeight, field.height);
    return {page, field.bounds, {bottomLeft / page->Size(), topRight / page->Size()}};
}

void GlyphAtlas::MakeRoom(int width, int height) {
    // At x 1000 a field 60 wide would end at 1060, past 1024, so a new row starts below the
    // tallest field of this one.
    if (cursor.x + width > PageSize) cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
    if (page && cursor.y + height <= PageSize) return;
    // Entries on the full page share its ownership and keep it alive.
    page = Texture::Create(PageSize, PageSize, Texture::Format::Single);
    cursor = {0, 0};
    rowHeight = 0;
}

}  // namespace Engine
