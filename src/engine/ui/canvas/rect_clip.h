#pragma once

#include "engine/ui/canvas/rect_transform.h"

namespace Engine {

/// Cuts the drawing and the hit areas of its object and all under it to its rectangle, which should not be turned.
class RectClip : public UiComponent {
public:
    Insets padding;
};

}  // namespace Engine
