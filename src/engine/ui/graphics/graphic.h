#pragma once

#include <functional>

#include "engine/core/math/color.h"
#include "engine/ui/canvas/rect_transform.h"

namespace Engine {

class Batch;

/// Something that a canvas draws in its object's rectangle. Disable it to hide it.
class Graphic : public UiComponent {
public:
    /// Multiplies whatever the graphic paints.
    Color color;
    /// Adds light instead of covering, as a glow does.
    bool additive = false;
    /// Makes the rectangle stop the finger, as a panel or a dim should. A control needs none: it has its own hit area.
    bool raycastTarget = false;
    /// Given a screen point inside the rectangle; false lets the finger through.
    std::function<bool(Vec2)> hitFilter;

    /// Whether a finger at a screen point inside the rectangle stops here.
    virtual bool Stops(Vec2 screenPoint) const { return raycastTarget && (!hitFilter || hitFilter(screenPoint)); }
    /// The length along an axis that a layout gives it when it may choose; negative for no wish.
    virtual float PreferredLength(int /*axis*/) const { return -1; }
    /// The local area that it paints in.
    virtual Rect Extent() const { return rect.LocalRect(); }
    /// Whether it paints every pixel of its rectangle with nothing showing through, before `color` and canvas groups.
    virtual bool IsOpaque() const { return false; }
    /// The batch comes with the object's transform, and tinted by `color` and the canvas groups.
    virtual void Draw(Batch& batch) const = 0;
};

}  // namespace Engine
