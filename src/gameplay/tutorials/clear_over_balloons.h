#pragma once

#include "engine/core/component.h"
#include "engine/core/math/math.h"
#include "engine/core/ref.h"

namespace Engine {
class CanvasGroup;
}

namespace Gonflo {

/// Keeps a hint's bubble off the balloons and the enemies: it fades out of sight as one of them comes under it, and
/// comes back once they have gone.
class ClearOverBalloons : public Engine::Component {
public:
    static ClearOverBalloons& AddTo(Engine::Object& bubble);

    /// Back in full at once, for a bubble that opens again.
    void Restore();

    /// Out of sight altogether, for as long as it is set.
    bool hidden = false;

    /// Whether a balloon's art lies under that rectangle of the screen, in pixels, now or within `seconds` along the
    /// way that it takes.
    static bool IsOverABalloon(const Engine::Rect& screenRect, float seconds);
    static bool IsOverABalloon(const Engine::Rect& screenRect);

private:
    void LateUpdate() override;

    Engine::Ref<Engine::CanvasGroup> group;
};

}  // namespace Gonflo
