#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/math/math.h"

namespace Engine {

/// The game's one typeface. A world service: `Use<Font>()`. All measures are in ems, y up from the baseline.
class Font {
public:
    static constexpr float CapHeight = 0.7f;
    /// The resolution of a distance field, and how far from the letter's edge it reaches.
    static constexpr int FieldPixelsPerEm = 80;
    static constexpr int FieldReachPixels = 20;

    struct ShapedGlyph {
        std::uint32_t id;
        /// The first of the characters that it shows.
        int character;
        float advance;
        Vec2 offset;
    };

    /// Rows from the top. A pixel is 128 on the letter's edge, and falls to 0 at the field's reach outside it.
    struct DistanceField {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> pixels;
        Rect bounds;
    };

    /// Throws when the font file cannot be read.
    Font();
    ~Font();

    /// The kerned glyphs of a text, left to right.
    std::vector<ShapedGlyph> Shape(std::u32string_view text);
    /// Empty for a blank glyph.
    DistanceField Render(std::uint32_t glyph);

private:
    struct Handles;

    std::unique_ptr<Handles> handles;
};

}  // namespace Engine
