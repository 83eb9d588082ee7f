/*
 * Loads the listed sprites once and finds them by name or number.
 */
#include "engine/text/inline_sprites.h"

#include "engine/storage/resources.h"

namespace Engine {

InlineSprites::InlineSprites() {
    const Json list = Resources::LoadJson("art/inline_sprites.json");
    int index = 0;
    // Each picture gets two keys: its name, and its place counted from "0".
    for (const auto& [name, art] : list.Members())
        sprites[name] = sprites[std::to_string(index++)] = Sprite(art.As<std::string>());
}

Sprite InlineSprites::Find(const std::string& name) const {
    const auto listed = sprites.find(name);
    return listed != sprites.end() ? listed->second : Sprite(name);
}

}  // namespace Engine
