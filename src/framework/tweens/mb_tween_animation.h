#pragma once

#include <optional>
#include <vector>

#include "framework/tweens/mb_tween_base.h"

namespace Engine {
class Renderer;
}

namespace Gonflo {

/// Something that plays forward to an end state and backward to a begin state.
class MBTweenAnimationAbstract : public Engine::Component {
public:
    virtual Engine::Event<>& OnEndStateSetEvent() = 0;
    virtual Engine::Event<>& OnBeginStateSetEvent() = 0;
    virtual bool IsAnimationRunning() const = 0;
    virtual void SetAnimationRunning(bool running) = 0;
    virtual bool IsInBeginState() const = 0;
    virtual bool IsInEndState() const = 0;
    virtual void SetEndState(float delay = 0) = 0;
    virtual void SetBeginState(float delay = 0) = 0;
    virtual void SetBeginStateImmediately() = 0;
    virtual void SetEndStateImmediately() = 0;
};

/// Plays tweens and other animations together, each after its own delay. Backward, the order is mirrored.
class MBTweenAnimation : public MBTweenAnimationAbstract {
public:
    using LoopType = MBTweenBase::LoopType;

    struct TweenEntry {
        Engine::Ref<MBTweenBase> tween;
        float delay = 0;
        /// Jumps to its begin state in place of playing backward.
        bool isForwardOnlyTween = false;
    };
    struct AnimationEntry {
        Engine::Ref<MBTweenAnimation> animation;
        float delay = 0;
    };

    bool playOnAwake = false;
    /// Starts the tweens in such an order that, of those on one property, the first to move sets its starting value.
    bool needSortTweens = false;
    LoopType looping = LoopType::None;
    std::vector<TweenEntry> tweens;
    std::vector<AnimationEntry> animations;
    /// Hidden in the begin state and shown in the end state.
    Engine::Ref<Engine::Object> rootToDeactivate;
    std::vector<Engine::Ref<Engine::Renderer>> renderersToDeactivate;
    std::vector<Engine::Ref<Engine::Object>> additionalsToDeactivate;

    /// Raised at each arrival, also while looping.
    Engine::Event<> onEndStateSet;
    Engine::Event<> onBeginStateSet;

    Engine::Event<>& OnEndStateSetEvent() override { return onEndStateSet; }
    Engine::Event<>& OnBeginStateSetEvent() override { return onBeginStateSet; }
    bool IsAnimationRunning() const override { return isAnimationRunning; }
    void SetAnimationRunning(bool running) override { isAnimationRunning = running; }
    bool IsInBeginState() const override;
    bool IsInEndState() const override;
    void SetEndState(float delay = 0) override;
    void SetBeginState(float delay = 0) override;
    void SetBeginStateImmediately() override;
    void SetEndStateImmediately() override;

    /// The two share one cache: whichever is asked first answers for both from then on.
    float TotalDuration();
    /// Without the forward-only tweens.
    float TotalReverseDuration();
    float DurationScale() const { return durationScale; }
    /// Also sets it on every tween and nested animation.
    void SetDurationScale(float scale);
    bool IsReady() const { return isReady; }
    /// Holds this animation's own tweens; nested animations go on.
    void Pause();
    void Unpause();

    /// After its tweens, whose waking would stop a run that this one starts as it wakes.
    int ExecutionOrder() const override { return 1; }

private:
    void Awake() override;
    void Update() override;
    bool IsAnythingRunning() const;
    void SetRunning(bool running);
    void SetShown(bool shown);
    void SortTweens(bool largestDelayFirst);
    float TweensDuration(bool withForwardOnly) const;

    float durationScale = 1;
    std::optional<float> totalDuration;
    bool isAnimationRunning = false;
    bool isReady = false;
    bool isPaused = false;
};

/// One animation to show and another to hide.
class MBTweenAnimationComposite : public MBTweenAnimationAbstract {
public:
    Engine::Ref<MBTweenAnimationAbstract> showAnim;
    Engine::Ref<MBTweenAnimationAbstract> hideAnim;

    Engine::Event<>& OnEndStateSetEvent() override { return showAnim->OnEndStateSetEvent(); }
    Engine::Event<>& OnBeginStateSetEvent() override { return hideAnim->OnBeginStateSetEvent(); }
    bool IsAnimationRunning() const override {
        return showAnim->IsAnimationRunning() || hideAnim->IsAnimationRunning();
    }
    /// Throws: only the two parts know.
    void SetAnimationRunning(bool running) override;
    bool IsInBeginState() const override { return hideAnim->IsInBeginState(); }
    bool IsInEndState() const override { return showAnim->IsInEndState(); }
    void SetEndState(float delay = 0) override { showAnim->SetEndState(delay); }
    void SetBeginState(float delay = 0) override { hideAnim->SetBeginState(delay); }
    void SetBeginStateImmediately() override { hideAnim->SetBeginStateImmediately(); }
    void SetEndStateImmediately() override { showAnim->SetEndStateImmediately(); }
};

}  // namespace Gonflo
