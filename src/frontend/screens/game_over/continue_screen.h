#pragma once

#include "engine/core/component.h"
#include "engine/core/math/curve.h"
#include "framework/utility/scene_instance.h"
#include "frontend/forward.h"

namespace Gonflo {

class MBTweenRectTransformSize;
class ReviveButtonAtGameOver;

/// Offers more moves for a video, for as long as its ring takes to empty.
class ContinueScreen : public Engine::Component, public Framework::SceneInstance<ContinueScreen> {
public:
    /// Starts hidden.
    static ContinueScreen& Build(Engine::Object& root);

    /// Skips at once when there is nothing to offer.
    void Show();
    /// Declines, which opens the game-over panel.
    void Skip();
    void Deactivate();

private:
    Engine::Routine CountDown();

    Engine::Ref<ReviveButtonAtGameOver> reviveButtonAtGameOver;
    Engine::Ref<Engine::Label> textMoreMove;
    Engine::Ref<Engine::Object> parentFillImage;
    Engine::Ref<Engine::Box> fillImageCountdown;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    /// The title's ribbon unrolls from its knot as the screen fades in.
    Engine::Ref<MBTweenRectTransformSize> titleUnfold;
    Engine::AnimationCurve animCurveScale;
};

}  // namespace Gonflo
