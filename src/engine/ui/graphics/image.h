#pragma once

#include <string_view>

#include "engine/ui/graphics/graphic.h"

namespace Engine {

class Sprite;
class Texture;

/// How a picture with a `fillAmount` under 1 is cut, named for where it starts.
enum class ImageFill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

/// A picture in its object's rectangle. With no picture it draws nothing.
class Image : public Graphic {
public:
    /// Fits the picture inside the rectangle without distorting it.
    bool preserveAspect = true;
    /// In the art's own units. With any, the corners keep their size and the rest stretches over the rectangle.
    Insets slices;
    ImageFill fill = ImageFill::FromLeft;
    /// The share that is shown. The radial fills start at the top.
    float fillAmount = 1;

    /// `art` is a path as `Sprite::Load` takes it.
    explicit Image(std::string_view art = {}, Color color = Color::White);

    const Sprite* GetSprite() const { return sprite; }
    void SetSprite(const Sprite* sprite);
    /// An empty path shows nothing.
    void SetArt(std::string_view art);
    /// Shows a whole texture, such as the one a camera draws into, in place of a sprite.
    void SetTexture(std::shared_ptr<const Texture> texture);
    /// Gives the rectangle the size that the art was drawn at.
    void SetNativeSize();

    float PreferredLength(int axis) const override;
    void Draw(QuadBatch& batch, const Mat4& matrix, Color tint) override;

private:
    Vec2 NativeSize() const;

    const Sprite* sprite = nullptr;
    std::shared_ptr<const Texture> texture;
};

}  // namespace Engine
