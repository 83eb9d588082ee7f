#pragma once

#include "engine/ui/graphics/label.h"

namespace Theme {

/// A paper bubble with a tail that points away from it.
class SpeechBubble : public Engine::Graphic {
public:
    /// Where on the edge the tail is, from (0, 0) at the bottom left to (1, 1).
    Engine::Vec2 tail = Engine::Anchor::Bottom;
    Engine::Ref<Engine::Label> label;

    void Draw(Engine::Batch& batch) const override;
};

}  // namespace Theme
