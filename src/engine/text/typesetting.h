#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math/math.h"
#include "engine/text/markup.h"
#include "engine/text/text_style.h"

namespace Engine {

/// A text shaped into one long row of glyphs, which can then be broken into lines and set in a box.
class Typesetting {
public:
    /// An inline sprite is a square this many ems wide, centred on the capitals.
    static constexpr float SpriteSize = 1.1f;
    /// What `<b>` adds to the style's weight.
    static constexpr float BoldWeight = 0.018f;

    struct PlacedGlyph {
        std::uint32_t id;
        const Markup::Look* look;
        /// On the baseline.
        Vec2 origin;
        /// Of an em.
        float size;
        /// Its advance by its line's height.
        Rect cell;
    };

    struct Placement {
        std::vector<PlacedGlyph> glyphs;
        Rect extent;
        float size = 0;
        int lineCount = 0;
    };

    void Shape(std::string_view text, const TextStyle& style);
    const Markup& Source() const { return markup; }
    Vec2 Measure(float width) const;
    /// Good until the next `Shape`.
    Placement Place(Rect box) const;

private:
    // Until they are placed, all measures are in ems of the style's size.
    struct Glyph {
        std::uint32_t id;
        char32_t character;
        const Markup::Look* look;
        float advance;
        Vec2 offset;
    };
    struct Line {
        std::size_t begin;
        std::size_t end;
        float width = 0;
        float scale = 1;
    };
    struct Block {
        std::vector<Line> lines;
        Vec2 size;
        bool splitsWord = false;
    };

    Block Break(float width) const;
    void AddLine(Block& block, std::size_t begin, std::size_t end) const;
    /// The largest em at which the text fits a box of that size.
    float Fit(Vec2 room) const;

    TextStyle style;
    Markup markup;
    std::vector<Glyph> glyphs;
};

}  // namespace Engine
