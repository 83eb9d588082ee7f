#pragma once

#include <string>
#include <vector>

#include "engine/render/image/sprite.h"

namespace Engine {

/// The pictures that a text can show between its letters. A world service: `Use<InlineSprites>()`.
struct InlineSprites {
    struct Entry {
        std::string name;
        Sprite sprite;
    };

    /// `<sprite=N>` counts in this list, and `<sprite name="...">` searches it.
    std::vector<Entry> entries;

    /// By number or name. A name that is not listed is taken as the art's own: `<sprite name="icons/heart">`.
    Sprite Find(const std::string& name) const {
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].name == name || std::to_string(i) == name) return entries[i].sprite;
        return Sprite(name);
    }
};

}  // namespace Engine
