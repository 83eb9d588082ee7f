#pragma once

#include <map>
#include <string>

#include "engine/render/image/sprite.h"

namespace Engine {

/// The pictures that a text can show between its letters, as content/art/inline_sprites.json lists them.
/// A world service.
class InlineSprites {
public:
    InlineSprites();

    /// By name or by place in the list. Any other name is taken as the art's own: `<sprite name="icons/heart">`.
    Sprite Find(const std::string& name) const;

private:
    std::map<std::string, Sprite> sprites;
};

}  // namespace Engine
