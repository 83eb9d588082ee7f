#pragma once

#include "engine/core/core.h"

namespace Engine {

/// The renderers of its object are drawn only within `rect` of `space`'s plane, as a wall hides what slides into it.
class ClipArea : public Component {
public:
    Ref<Object> space;
    Rect rect;
};

}  // namespace Engine
