#pragma once

#include "engine/render/renderer.h"
#include "engine/text/text_layout.h"

namespace Engine {

/// A text in the scene, in its object's xy plane and centred on it. The style's size is in local units.
/// See `TextLayout` for the markup.
class WorldText : public Renderer {
public:
    /// Fades the letters together with their outline.
    float alpha = 1;
    /// It is drawn as if it were this many local units nearer to the camera, but does not move on the screen. With 0.51
    /// a text at a ball's centre shows on that ball, and stays in its middle wherever the ball is.
    float lift = 0;

    explicit WorldText(std::string_view text = {}, const TextStyle& style = {.size = 1}, int sortingOrder = 0);

    const std::string& Text() const { return layout.Text(); }
    std::string PlainText() const { return layout.PlainText(); }
    void SetText(std::string_view text) { layout.SetText(text); }
    const TextStyle& Style() const { return layout.Style(); }
    void SetStyle(const TextStyle& style) { layout.SetStyle(style); }
    void SetTextColor(Color fill) { SetStyle(Style().Colored(fill)); }
    /// The box that the text is aligned in and shrinks to fit. Zero, as at first, sets no limit along that axis.
    void FitInto(Vec2 size) { layout.SetBox(Rect::Around({}, size)); }
    Vec2 PreferredSize() const { return layout.PreferredSize(); }
    /// In local units; see `TextLayout::Letters`.
    Rect Letters() const { return layout.Letters(); }
    /// The size of an em after shrinking to fit, in local units.
    float FittedSize() const { return layout.FittedSize(); }

    Bounds LocalBounds() const override;

private:
    void Draw(Batch& batch, const View& view) const override;

    TextLayout layout;
};

}  // namespace Engine
