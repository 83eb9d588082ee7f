#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include <hb.h>

#include <stdexcept>

namespace Engine {
namespace {

/// A ligature could not be coloured or broken between its letters.
constexpr hb_feature_t NoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};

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
    FT_Property_Set(handles->library, "bsdf", "spread", &FieldReachPixels);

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

Font::DistanceField Font::Render(std::uint32_t glyph) {
    // A field measured from the coverage bitmap is many times quicker to make than one measured from the curves.
    const FT_GlyphSlot slot = handles->face->glyph;
    if (FT_Load_Glyph(handles->face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING)) return {};
    if (slot->bitmap.rows == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF)) return {};

    const FT_Bitmap& bitmap = slot->bitmap;
    DistanceField field{.width = int(bitmap.width), .height = int(bitmap.rows)};
    for (int row = 0; row < field.height; ++row) {
        const std::uint8_t* start = bitmap.buffer + row * bitmap.pitch;
        field.pixels.insert(field.pixels.end(), start, start + field.width);
    }
    const Vec2 corner(slot->bitmap_left, slot->bitmap_top - field.height);
    const float em = FieldPixelsPerEm;
    field.bounds = {corner / em, (corner + Vec2(field.width, field.height)) / em};
    return field;
}

}  // namespace Engine
