#pragma once

#include <string>
#include <vector>

namespace Engine {

/// The pictures that a text can show between its letters. A world service: `Use<InlineSprites>()`.
struct InlineSprites {
    struct Entry {
        std::string name;
        /// As `Sprite::Load` takes it.
        std::string art;
    };

    /// `<sprite=N>` counts in this list, and `<sprite name="...">` searches it. A name that is not in it is art itself.
    std::vector<Entry> entries;
};

}  // namespace Engine
