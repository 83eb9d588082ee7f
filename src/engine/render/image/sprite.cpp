/*
 * Answers from the texture when the sprite has one, and otherwise looks its name up in the atlas.
 */
#include "engine/render/image/sprite.h"

#include "engine/render/image/sprite_atlas.h"

namespace Engine {

bool Sprite::Exists() const {
    return texture || (!name.empty() && SpriteAtlas::HasFile(name));
}

Vec2 Sprite::NativeSize() const {
    if (texture) return texture->Size();
    return name.empty() ? Vec2(0) : Use<SpriteAtlas>().NativeSize(name);
}

}  // namespace Engine
