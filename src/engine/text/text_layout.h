#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math/math.h"
#include "engine/text/text_style.h"

namespace Engine {

class Batch;

/// A text set in a box. Setters are cheap and do nothing for an unchanged value; the work waits until it is asked for.
/// Only `Draw` needs a graphics device.
///
/// The text is UTF-8 and may hold `<color=#rrggbb>`, `<size=+10>` (or `=40`, `=80%`), `<b>` and `<link="id">`, each
/// closed as in `</color>`, and `<br>`, `<sprite name="CoinUI">` or `<sprite=0>`. Any other bracket is shown as it is.
class TextLayout {
public:
    static constexpr float Unbounded = std::numeric_limits<float>::infinity();

    TextLayout();
    ~TextLayout();

    const std::string& Text() const { return text; }
    /// What a reader sees: the text without its markup.
    std::string PlainText() const;
    void SetText(std::string_view text);
    const TextStyle& Style() const { return style; }
    void SetStyle(const TextStyle& style);
    /// In local units, y up. A box with no width or no height does not limit the text that way.
    Rect Box() const { return box; }
    void SetBox(Rect box);

    /// The room that the text wants at its full size, outline included. A wrapping text breaks at `width`.
    Vec2 PreferredSize(float width = Unbounded) const;
    /// What the text covers once it is set in the box.
    Rect Extent() const;
    /// Where its letters are, from the foot of the descenders to the top of the capitals, outline included: the part
    /// that must stay clear of other things. Empty, at the box's middle, when there are none.
    Rect Letters() const;
    /// The size of an em after shrinking to fit.
    float FittedSize() const;
    int LineCount() const;
    /// The id of the link under a local point.
    std::optional<std::string> LinkAt(Vec2 point) const;

    /// Under the batch's present transform and tint.
    void Draw(Batch& batch) const;

private:
    struct Cache;

    const Cache& Shaped() const;
    const Cache& Placed() const;

    std::string text;
    TextStyle style;
    Rect box;
    std::unique_ptr<Cache> cache;
};

}  // namespace Engine
