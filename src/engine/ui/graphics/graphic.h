#pragma once

#include <functional>

#include "engine/core/color.h"
#include "engine/ui/canvas/rect_transform.h"

namespace Engine {

class QuadBatch;

/// Something that a canvas draws in its object's rectangle. Disable it to hide it.
class Graphic : public UiComponent {
public:
    /// Multiplies whatever the graphic paints.
    Color color;
    /// Makes the rectangle stop the finger, as a panel or a dim should. A control needs none: it has its own hit area.
    bool raycastTarget = false;
    /// Given a screen point inside the rectangle; false lets the finger through.
    std::function<bool(Vec2)> hitFilter;

    /// Whether a finger at a screen point inside the rectangle stops here.
    virtual bool Stops(Vec2 screenPoint) const { return raycastTarget && (!hitFilter || hitFilter(screenPoint)); }
    /// The length along an axis that a layout gives it when it may choose; negative for no wish.
    virtual float PreferredLength(int /*axis*/) const { return -1; }
    /// `matrix` takes local units to the batch's, and `tint` is `color` faded by the canvas groups.
    virtual void Draw(QuadBatch& batch, const Mat4& matrix, Color tint) = 0;
};

}  // namespace Engine
