#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/core/math/math.h"
#include "engine/core/ref.h"

namespace Engine {

class Texture;

/// The distance fields of the glyphs drawn so far, packed in rows on as many pages as they need. A world service.
class GlyphAtlas : public Tracked {
public:
    struct Entry {
        /// Null for a blank glyph.
        std::shared_ptr<Texture> page;
        /// In ems from the glyph's origin, with the field's whole reach around it.
        Rect bounds;
        Rect uv;
    };

    GlyphAtlas();

    /// Renders the glyph the first time it is asked for.
    const Entry& Get(std::uint32_t glyph);

private:
    void PrepareNext();
    Entry Add(std::uint32_t glyph);
    /// Moves the cursor to where a field of that size fits.
    void MakeRoom(int width, int height);

    std::unordered_map<std::uint32_t, Entry> entries;
    std::shared_ptr<Texture> page;
    glm::ivec2 cursor{0};
    int rowHeight = 0;
    char32_t nextToPrepare = U'!';
};

}  // namespace Engine
