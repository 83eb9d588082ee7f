#pragma once

#include <string_view>

#include "engine/render/image/sprite.h"
#include "engine/ui/graphics/graphic.h"

namespace Engine {

/// How a picture with a `fillAmount` under 1 is cut, named for where it starts.
enum class ImageFill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

/// A picture in its object's rectangle. With no sprite it draws nothing. A sprite with a border is drawn sliced, and
/// `Sprite(camera.target)` shows what a camera sees.
class Image : public Graphic {
public:
    /// Fits a picture that is not sliced inside the rectangle without distorting it.
    bool preserveAspect = true;
    /// Canvas units to one unit of a sliced sprite's border.
    float borderScale = 1;
    ImageFill fill = ImageFill::FromLeft;
    /// The share that is shown. The radial fills start at the top.
    float fillAmount = 1;

    explicit Image(Sprite sprite, Color color = Color::White);
    /// `art` is a sprite's name, such as "icons/coin".
    explicit Image(std::string_view art = {}, Color color = Color::White) : Image(Sprite(std::string(art)), color) {}

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite sprite);
    void SetArt(std::string_view art) { SetSprite(Sprite(std::string(art))); }
    /// Gives the rectangle the size that the art was drawn at.
    void SetNativeSize() { rect.SetSize(sprite.NativeSize()); }

    float PreferredLength(int axis) const override;
    void Draw(Batch& batch) const override;
    /// The local area that the whole picture takes, fitted as `preserveAspect` says.
    Rect PictureArea() const;

private:
    void DrawBar(Batch& batch, const Rect& area) const;
    void DrawFan(Batch& batch, const Rect& area) const;

    Sprite sprite;
};

}  // namespace Engine
