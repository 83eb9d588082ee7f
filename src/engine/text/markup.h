#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/color.h"

namespace Engine {

/// A text with its tags resolved into the look of each character.
struct Markup {
    /// Stands in `characters` for an inline sprite.
    static constexpr char32_t SpriteCharacter = 0xfffc;

    struct Look {
        /// Of the text's own size.
        float scale = 1;
        std::optional<Color> color;
        bool bold = false;
        /// Indices into `names`, or -1.
        int link = -1;
        int sprite = -1;
    };

    std::u32string characters;
    /// One for each character.
    std::vector<Look> looks;
    /// Link ids, and sprites by name or number.
    std::vector<std::string> names;

    /// `size` is what absolute and relative sizes in tags are measured against.
    void Parse(std::string_view text, float size);
};

}  // namespace Engine
