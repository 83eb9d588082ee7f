#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/text/text_layout.h"
#include "engine/ui/graphics/graphic.h"

namespace Engine {

/// A text in its object's rectangle, shrunk if need be to fit. See `TextLayout` for the markup.
/// `color` multiplies the style's colours, outline included; `SetTextColor` changes the letters alone.
class Label : public Graphic {
public:
    explicit Label(std::string_view text = {}, const TextStyle& style = {});

    const std::string& Text() const { return layout.Text(); }
    std::string PlainText() const { return layout.PlainText(); }
    void SetText(std::string_view text);
    const TextStyle& Style() const { return layout.Style(); }
    void SetStyle(const TextStyle& style);
    void SetTextColor(Color fill) { layout.SetStyle(Style().Colored(fill)); }

    /// The width of the unbroken text, and the height that it takes at the rectangle's present width.
    Vec2 PreferredSize() const { return {PreferredLength(0), PreferredLength(1)}; }
    Rect Extent() const override { return Placed().Extent(); }
    /// In local units; see `TextLayout::Letters`.
    Rect Letters() const { return Placed().Letters(); }
    /// The size of an em after shrinking to fit, in local units.
    float FittedSize() const { return Placed().FittedSize(); }
    /// The id of the `<link>` under a screen point.
    std::optional<std::string> LinkAt(Vec2 screenPoint) const;

    float PreferredLength(int axis) const override;
    void Draw(Batch& batch) const override { Placed().Draw(batch); }

private:
    const TextLayout& Placed() const;

    mutable TextLayout layout;
};

}  // namespace Engine
