#pragma once

#include "engine/core/component.h"
#include "engine/core/math/math.h"
#include "engine/core/ref.h"

namespace Engine {
class CanvasGroup;
class DeclaredOverlap;
}  // namespace Engine

namespace Gonflo {

/// Keeps a hint's bubble off the balloons and the enemies: it fades as one of them comes under it, out of sight or,
/// with `seeThrough`, enough to let it show through, and comes back once they have gone.
class ClearOverBalloons : public Engine::Component {
public:
    static ClearOverBalloons& AddTo(Engine::Object& bubble, bool seeThrough = false);

    /// Back in full at once, for a bubble that opens again.
    void Restore();

    /// Whether a balloon's art lies under that rectangle of the screen, in pixels, now or within `seconds` along the
    /// way that it takes.
    static bool IsOverABalloon(const Engine::Rect& screenRect, float seconds);
    static bool IsOverABalloon(const Engine::Rect& screenRect);

private:
    void LateUpdate() override;

    Engine::Ref<Engine::CanvasGroup> group;
    /// Declared over the scene while it lets what lies under it show through; null for a bubble that fades out.
    Engine::Ref<Engine::DeclaredOverlap> seeThrough;
};

}  // namespace Gonflo
