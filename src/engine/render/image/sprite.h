#pragma once

#include <memory>
#include <string>

#include "engine/core/math/math.h"

namespace Engine {

class Texture;

/// Names a picture; cheap to copy. `Sprite("icons/coin")` is content/art/icons/coin.svg, which is rasterised when it is
/// drawn, at the size it is drawn. An empty sprite draws as plain white.
class Sprite {
public:
    /// The margins that keep their size when the sprite is drawn sliced, in the picture's own units.
    struct Border {
        float left = 0;
        float bottom = 0;
        float right = 0;
        float top = 0;

        bool operator==(const Border&) const = default;
    };

    Sprite() = default;
    explicit Sprite(std::string name) : name(std::move(name)) {}
    Sprite(std::string name, Border border) : name(std::move(name)), border(border) {}
    /// A whole texture, such as a camera's target.
    explicit Sprite(std::shared_ptr<Texture> texture) : texture(std::move(texture)) {}

    explicit operator bool() const { return texture || !name.empty(); }
    const std::string& Name() const { return name; }
    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    const Border& GetBorder() const { return border; }
    bool HasBorder() const { return border != Border{}; }
    /// Whether there is such a picture. Drawing or measuring one that is missing logs an error, once.
    bool Exists() const;
    /// The width and height that the file states; zero for an empty or missing sprite.
    Vec2 NativeSize() const;

    bool operator==(const Sprite&) const = default;

private:
    std::string name;
    std::shared_ptr<Texture> texture;
    Border border;
};

}  // namespace Engine
