#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/render/image/picture.h"
#include "engine/render/image/sprite.h"
#include "engine/render/image/texture.h"

namespace Engine {

/// Where a sprite's pixels are. Good until the next frame is drawn.
struct SpriteImage {
    const Texture* texture = nullptr;
    /// The texture coordinates of the sprite's bottom left and top right.
    Rect uv{{0, 1}, {1, 0}};

    Vec2 UvAt(Vec2 inSprite) const { return uv.min + uv.Size() * inSprite; }
};

/// Rasterises sprites at the sizes they are drawn, and keeps the pixels. A world service.
class SpriteAtlas {
public:
    static bool HasFile(const std::string& name);
    Vec2 NativeSize(const std::string& name) { return Load(name).size; }

    /// Sharp when drawn `pixels` large, and on a page with other sprites unless it is big. Nothing for a missing one.
    std::optional<SpriteImage> Packed(const Sprite& sprite, Vec2 pixels) { return Find(sprite, pixels, false); }
    /// The same in a texture of its own, which repeats.
    std::optional<SpriteImage> Tiling(const Sprite& sprite, Vec2 pixels) { return Find(sprite, pixels, true); }
    /// Forgets all pixels once they take too much memory, and says whether it did. Call it between frames.
    bool Trim();

private:
    struct Source {
        std::string svg;
        Vec2 size;
        /// By the length of the longer side, and whether it tiles.
        std::map<std::pair<int, bool>, std::optional<SpriteImage>> images;
    };
    /// A row of a page, filled from the left.
    struct Shelf {
        Texture* page;
        int y;
        int height;
        int used = 0;
    };

    Source& Load(const std::string& name);
    std::optional<SpriteImage> Find(const Sprite& sprite, Vec2 pixels, bool tiling);
    SpriteImage Pack(const Picture& picture);
    Shelf& ShelfFor(int width, int height);
    Texture& AddPage();

    std::unordered_map<std::string, Source> sources;
    std::vector<std::shared_ptr<Texture>> textures;
    std::vector<Shelf> shelves;
    /// What the textures take on the graphics card.
    std::size_t bytesHeld = 0;
};

}  // namespace Engine
