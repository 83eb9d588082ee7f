#pragma once

#include "minigames/carousel/scroll_rect_snapped.h"

namespace Gonflo {

/// A row of cards without an end: after each drag the cards go round, until the chosen one is the middle one.
class LoopScrollRectSnapped : public ScrollRectSnapped {
public:
    /// By how many places every card has moved to the right.
    Engine::Event<int> onContentsReorganized;

    void OnEndDrag(const Engine::Pointer& pointer) override;
};

}  // namespace Gonflo
