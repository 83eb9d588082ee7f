#pragma once

#include "engine/core/math/color.h"

namespace Engine {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

/// How a text is set and painted. Sizes are in the units of the text's box; what is measured in ems scales with them.
struct TextStyle {
    /// The height of an em. Capitals are 0.7 of it.
    float size = 48;
    Color color = Color::White;
    Color outlineColor = Color::Black;
    /// How far the outline reaches beyond the letters, in ems, up to 0.2.
    float outline = 0;
    /// How far a second copy of the outline hangs below the first, in ems.
    float lip = 0;
    /// Thickens the strokes by this many ems on each side.
    float weight = 0;
    TextAlign align = TextAlign::Center;
    /// `Middle` centres the capitals, so that one line sits well on a button.
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    /// Breaks lines at the box's width. A "\n" always breaks.
    bool wrap = false;
    /// A text that overflows its box shrinks until it fits, but not below this share of `size`. 1 never shrinks.
    float minScale = 0.4f;
    /// From one baseline to the next, in ems.
    float lineHeight = 1.2f;

    constexpr TextStyle Sized(float newSize) const { return With(&TextStyle::size, newSize); }
    constexpr TextStyle Colored(Color fill) const { return With(&TextStyle::color, fill); }
    constexpr TextStyle OutlinedIn(Color edge) const { return With(&TextStyle::outlineColor, edge); }
    constexpr TextStyle Aligned(TextAlign side) const { return With(&TextStyle::align, side); }
    constexpr TextStyle Aligned(TextVerticalAlign side) const { return With(&TextStyle::verticalAlign, side); }
    constexpr TextStyle Wrapped(bool wraps = true) const { return With(&TextStyle::wrap, wraps); }

    bool operator==(const TextStyle&) const = default;

private:
    template <class T>
    constexpr TextStyle With(T TextStyle::*field, T value) const {
        TextStyle changed = *this;
        changed.*field = value;
        return changed;
    }
};

}  // namespace Engine
