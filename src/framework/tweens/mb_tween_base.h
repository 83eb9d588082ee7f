#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math/curve.h"
#include "engine/tween/ease.h"

namespace Gonflo {

enum class EasingMethod { None, Curve, EaseIn, EaseOut, EaseInOut, DoubleCurve };
enum class EasingType { Step, Linear, Sine, Quadratic, Cubic, Quartic, Quintic };

/// Moves one property between a begin state and an end state, in either direction.
/// It is running exactly while it is enabled. Waking stops it, so start a run only once its object has been active.
class MBTweenBase : public Engine::Component {
public:
    enum class LoopType { None, Loop, PingPong };

    bool playOnAwake = false;
    /// A run lasts `duration` times `durationScale` seconds, after `delay`.
    float duration = 0;
    float durationScale = 1;
    float delay = 0;
    /// A run starts from where the target is, in the kinds that can tell: position, scale and canvas group.
    bool smooth = false;
    bool ignoreTimeScale = false;
    LoopType looping = LoopType::None;
    EasingMethod easingMethod = EasingMethod::None;
    EasingType easingType = EasingType::Step;
    /// For `Curve`; the other two are for `DoubleCurve`. A curve without keys is a straight line.
    Engine::AnimationCurve curve;
    Engine::AnimationCurve beginStateCurve;
    Engine::AnimationCurve endStateCurve;

    /// A run arrived. Never raised while looping.
    Engine::Event<> onEndStateSet;
    Engine::Event<> onBeginStateSet;
    /// A run started, or the state was set immediately.
    Engine::Event<> onEndStateSetStarted;
    Engine::Event<> onBeginStateSetStarted;
    /// Called at every arrival, looping or not, before the notice.
    std::function<void()> onCompleteAction;

    /// Shapes runs with one of the engine's eases, drawn as `curve`, so that a component moves as a hand-written tween
    /// with that ease does. The back and elastic eases overshoot in the kinds that let them.
    MBTweenBase& UseEase(Engine::Ease ease);

    /// Plays forward, from where it is when it is running. `newDuration` replaces `duration`.
    void SetEndState() { SetEndState(delay, duration); }
    virtual void SetEndState(float newDelay, float newDuration);
    /// The same, backward.
    void SetBeginState() { SetBeginState(delay, duration); }
    virtual void SetBeginState(float newDelay, float newDuration);
    void SetEndStateImmediately();
    void SetBeginStateImmediately();

    virtual bool IsInEndState() const;
    virtual bool IsInBeginState() const;
    bool IsRunning() const { return Enabled(); }
    float ScaledDuration() const { return duration * durationScale; }

    void Stop();
    /// Continues a run that `Stop` interrupted; otherwise does nothing.
    void Resume();

protected:
    void Awake() override;
    /// The fraction that a run starts from when the tween is at rest.
    virtual float GetFactor(float startFactor) const { return startFactor; }
    virtual void UpdateTweenWithFactor(float /*factor*/) {}
    /// For `GetFactor`: how far along its range the target is when the tween is smooth, else `startFactor`.
    float SmoothFactor(float startFactor, float distanceFromStart, float range) const;
    void DropArrivalListeners();

private:
    enum class Direction { None, Forward, Backward };

    void Update() override;
    void StartRun(Direction newDirection, float newDelay, float newDuration);
    void JumpTo(Direction end);
    void Arrive();
    void RaiseStarted() const;
    float TimeFraction() const;
    float GetTweenFactor(float fraction) const;

    Direction direction = Direction::None;
    float currentTime = 0;
    float currentDelay = 0;
    float selectedDelay = 0;
    bool interrupted = false;
};

}  // namespace Gonflo
