#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <cmath>
#include <stdexcept>

namespace Engine {
namespace {

/// A ligature could not be coloured or broken between its letters.
constexpr hb_feature_t NoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};

/// Far enough to count as no seed at all, and small enough to square and add without overflow.
constexpr float NoSeed = 1e20f;

/// Replaces each of `count` values, `stride` apart, by the least over all of them of its squared distance plus the
/// value there: the lower envelope of the parabolas that rise from each.
void SpreadAlong(float* values, int count, int stride, std::vector<float>& line, std::vector<int>& apex,
                 std::vector<float>& from) {
    for (int i = 0; i < count; ++i) line[i] = values[i * stride];
    const auto crossing = [&](int q, int p) {
        return (line[q] + float(q * q) - line[p] - float(p * p)) / float(2 * (q - p));
    };
    int top = 0;
    apex[0] = 0;
    from[0] = -INFINITY;
    from[1] = INFINITY;
    for (int q = 1; q < count; ++q) {
        float start = crossing(q, apex[top]);
        while (start <= from[top]) start = crossing(q, apex[--top]);
        apex[++top] = q;
        from[top] = start;
        from[top + 1] = INFINITY;
    }
    top = 0;
    for (int q = 0; q < count; ++q) {
        while (from[top + 1] < float(q)) ++top;
        const float gap = float(q - apex[top]);
        values[q * stride] = gap * gap + line[apex[top]];
    }
}

/// Squared distances, in pixels, to the nearest seed: each seed holds its own squared distance to the edge.
void SpreadSeeds(std::vector<float>& grid, int width, int height) {
    const int longest = std::max(width, height);
    std::vector<float> line(longest), from(longest + 1);
    std::vector<int> apex(longest);
    for (int x = 0; x < width; ++x) SpreadAlong(&grid[x], height, width, line, apex, from);
    for (int y = 0; y < height; ++y) SpreadAlong(&grid[y * width], width, 1, line, apex, from);
}

}  // namespace

struct Font::Handles {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = hb_buffer_create();

    ~Handles() {
        hb_buffer_destroy(buffer);
        hb_font_destroy(shaper);
        FT_Done_FreeType(library);
    }
};

Font::Font() : handles(std::make_unique<Handles>()) {
    if (FT_Init_FreeType(&handles->library) || FT_New_Face(handles->library, GONFLO_FONT_FILE, 0, &handles->face))
        throw std::runtime_error("Cannot read the font " GONFLO_FONT_FILE);
    FT_Set_Pixel_Sizes(handles->face, 0, FieldPixelsPerEm);

    hb_blob_t* file = hb_blob_create_from_file(GONFLO_FONT_FILE);
    hb_face_t* face = hb_face_create(file, 0);
    handles->shaper = hb_font_create(face);
    hb_face_destroy(face);
    hb_blob_destroy(file);
}

Font::~Font() = default;

std::vector<Font::ShapedGlyph> Font::Shape(std::u32string_view text) {
    if (text.empty()) return {};
    hb_buffer_t* buffer = handles->buffer;
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), int(text.size()), 0, -1);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
    hb_shape(handles->shaper, buffer, &NoLigatures, 1);

    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, nullptr);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    const float em = handles->face->units_per_EM;
    std::vector<ShapedGlyph> glyphs(hb_buffer_get_length(buffer));
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        glyphs[i] = {infos[i].codepoint, int(infos[i].cluster), float(positions[i].x_advance) / em,
                     Vec2(positions[i].x_offset, positions[i].y_offset) / em};
    }
    return glyphs;
}

// The field is measured from the letter's coverage, which the rasteriser gives at once. A pixel that is partly covered
// puts the edge inside it, at a distance that follows from how much is covered.
Font::DistanceField Font::Render(std::uint32_t glyph) {
    const FT_GlyphSlot slot = handles->face->glyph;
    if (FT_Load_Glyph(handles->face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) || slot->bitmap.rows == 0) return {};

    const FT_Bitmap& bitmap = slot->bitmap;
    const int reach = FieldReachPixels;
    DistanceField field{.width = int(bitmap.width) + 2 * reach, .height = int(bitmap.rows) + 2 * reach};
    const std::size_t size = std::size_t(field.width) * field.height;
    std::vector<float> toInside(size, NoSeed), toOutside(size, 0.f);
    for (int row = 0; row < int(bitmap.rows); ++row) {
        for (int column = 0; column < int(bitmap.width); ++column) {
            const float covered = bitmap.buffer[row * bitmap.pitch + column] / 255.f;
            if (covered == 0) continue;
            const std::size_t at = std::size_t(row + reach) * field.width + column + reach;
            const float beyondEdge = 0.5f - covered;
            toInside[at] = beyondEdge > 0 ? beyondEdge * beyondEdge : 0;
            toOutside[at] = covered == 1 ? NoSeed : beyondEdge < 0 ? beyondEdge * beyondEdge : 0;
        }
    }
    SpreadSeeds(toInside, field.width, field.height);
    SpreadSeeds(toOutside, field.width, field.height);

    field.pixels.resize(size);
    for (std::size_t i = 0; i < size; ++i) {
        const float outside = std::sqrt(toInside[i]) - std::sqrt(toOutside[i]);
        field.pixels[i] = std::uint8_t(Clamp(std::round(128 - outside * 128 / reach), 0.f, 255.f));
    }
    const Vec2 corner(slot->bitmap_left - reach, slot->bitmap_top + reach - field.height);
    const float em = FieldPixelsPerEm;
    field.bounds = {corner / em, (corner + Vec2(field.width, field.height)) / em};
    return field;
}

}  // namespace Engine
