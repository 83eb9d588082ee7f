#pragma once

#include <string>

#include "engine/tween/ease.h"
#include "framework/ui/ui_transition.h"

// The built-in transitions. They run in unscaled time and survive `Tweens::KillAll`, because the frame outlives
// scenes and stays blocked until each one ends. Starting one cancels the one before it, whose callback never comes.

namespace Engine {
class RectTransform;
}
namespace Gonflo {
class MBTweenAnimation;
}

namespace Talvik::BuiltInTransitions {

class SimpleScaleTransition : public Framework::UITransition {
public:
    float openDuration = 0.25f;
    Engine::Ease openEase = Engine::Ease::OutBack;
    float closeDuration = 0.15f;
    Engine::Ease closeEase = Engine::Ease::InBack;

    void AnimateOpen(Engine::Object& target, Callback onComplete) override;
    void AnimateClose(Engine::Object& target, Callback onComplete) override;
};

}  // namespace Talvik::BuiltInTransitions

namespace Zendral::BuiltInTransitions {

/// Fades the target's canvas group, and gives its own object one. It completes at once on a target that has none.
class SimpleFadeTransition : public Framework::UITransition {
public:
    float openDuration = 0.15f;
    Engine::Ease openEase = Engine::Ease::OutSine;
    float closeDuration = 0.15f;
    Engine::Ease closeEase = Engine::Ease::InSine;

    SimpleFadeTransition();

    void AnimateOpen(Engine::Object& target, Callback onComplete) override;
    void AnimateClose(Engine::Object& target, Callback onComplete) override;
};

/// Slides in from one side, and out to one.
class ScreenSlideTransition : public Framework::UITransition {
public:
    enum class Direction { Left = 1, Right, Top, Bottom };

    Direction openDirection = Direction::Left;
    Engine::Ease openEase = Engine::Ease::Linear;
    float openDuration = 0.25f;
    Direction closeDirection = Direction::Left;
    Engine::Ease closeEase = Engine::Ease::Linear;
    float closeDuration = 0.25f;

    static Engine::Vec2 GetTargetDiff(Direction direction, const Engine::RectTransform& rect);

    void AnimateOpen(Engine::Object& target, Callback onComplete) override;
    void AnimateClose(Engine::Object& target, Callback onComplete) override;
};

/// Plays a clip of the target's animator. Without such a clip it completes at once.
class AnimatorTransition : public Framework::UITransition {
public:
    std::string openAnimationStateName = "Show";
    std::string closeAnimationStateName = "Hide";

    void AnimateOpen(Engine::Object& target, Callback onComplete) override;
    void AnimateClose(Engine::Object& target, Callback onComplete) override;

private:
    void Play(Engine::Object& target, const std::string& clip, Callback onComplete);
};

/// Plays an animation of component tweens to its end state and back. It is unscaled only if those tweens are.
class TweenUITransition : public Framework::UITransition {
public:
    Engine::Ref<Gonflo::MBTweenAnimation> animation;

    void AnimateOpen(Engine::Object& target, Callback onComplete) override;
    void AnimateClose(Engine::Object& target, Callback onComplete) override;
};

}  // namespace Zendral::BuiltInTransitions
