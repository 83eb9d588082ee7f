/*
 * Moves a fraction between 0, the begin state, and 1, the end state, shapes it with the easing and
 * hands it to `UpdateTweenWithFactor`, where a subclass places its target. `StartRun` sets up a
 * run and enables the component, `Update` advances it, and `Arrive` ends it or loops. Being
 * enabled is what running means, so listeners are told only after that flag and the time are
 * settled.
 */
#include "framework/tweens/mb_tween_base.h"

using namespace Engine;

namespace Gonflo {
namespace {

double EaseIn(EasingType type, double t) {
    switch (type) {
        case EasingType::Sine: return 1 - std::cos(t * Pi / 2);
        case EasingType::Linear: return t;
        case EasingType::Quadratic: return std::pow(t, 2);
        case EasingType::Cubic: return std::pow(t, 3);
        case EasingType::Quartic: return std::pow(t, 4);
        case EasingType::Quintic: return std::pow(t, 5);
        default: throw std::invalid_argument("Unknown easing type");
    }
}

double Eased(EasingMethod method, EasingType type, double t) {
    // `EaseIn` throws on `Step`, so it is answered first, whatever the method. The other methods
    // are mirrored from the ease-in: for `Quadratic` at 0.25, `EaseOut` gives 0.4375 and
    // `EaseInOut` gives 0.125.
    if (type == EasingType::Step) return t < 0.5 ? 0 : 1;
    if (method == EasingMethod::EaseIn) return EaseIn(type, t);
    if (method == EasingMethod::EaseOut) return 1 - EaseIn(type, 1 - t);
    return t < 0.5 ? EaseIn(type, 2 * t) / 2 : 1 - EaseIn(type, 2 - 2 * t) / 2;
}

float Along(const AnimationCurve& curve, float t) {
    return curve.keys.empty() ? t : curve.Evaluate(t);
}

/// Keys enough that a back ease drawn through them stays within a hundredth of the ease itself.
constexpr int EaseKeys = 24;

}  // namespace

MBTweenBase& MBTweenBase::UseEase(Ease ease) {
    easingMethod = EasingMethod::Curve;
    curve.keys.clear();
    constexpr float step = 1.0f / EaseKeys;
    for (int i = 0; i <= EaseKeys; ++i) {
        const float t = float(i) * step;
        // The slope at a key is measured an eighth of a step to either side. At 0 and 1 the window
        // is cut to its inner half, which keeps the divisor above zero.
        const float before = std::max(0.0f, t - step / 8);
        const float after = std::min(1.0f, t + step / 8);
        const float slope = (Engine::Eased(ease, after) - Engine::Eased(ease, before)) / (after - before);
        curve.keys.push_back({t, Engine::Eased(ease, t), slope, slope});
    }
    return *this;
}

void MBTweenBase::SetEndState(float newDelay, float newDuration) {
    StartRun(Direction::Forward, newDelay, newDuration);
}

void MBTweenBase::SetBeginState(float newDelay, float newDuration) {
    StartRun(Direction::Backward, newDelay, newDuration);
}

void MBTweenBase::SetEndStateImmediately() {
    JumpTo(Direction::Forward);
}

void MBTweenBase::SetBeginStateImmediately() {
    JumpTo(Direction::Backward);
}

bool MBTweenBase::IsInEndState() const {
    // The direction matters for a backward run stopped before it moved: its fraction is still 1,
    // yet it is not in the end state.
    return !IsRunning() && direction != Direction::Backward && TimeFraction() >= 1;
}

bool MBTweenBase::IsInBeginState() const {
    // A tween never played has no direction and time 0, so it counts as being in its begin state.
    return !IsRunning() && direction != Direction::Forward && TimeFraction() <= 0;
}

void MBTweenBase::Stop() {
    if (IsRunning() && direction != Direction::None) interrupted = true;
    SetEnabled(false);
}

void MBTweenBase::Resume() {
    if (std::exchange(interrupted, false)) SetEnabled(true);
}

void MBTweenBase::Awake() {
    SetEnabled(false);
    if (!playOnAwake) return;
    // Places the target at the start now, as the run writes nothing until its delay is over.
    SetBeginStateImmediately();
    SetEndState();
}

float MBTweenBase::SmoothFactor(float startFactor, float distanceFromStart, float range) const {
    return smooth && range > 0 ? distanceFromStart / range : startFactor;
}

void MBTweenBase::DropArrivalListeners() {
    onEndStateSet.Clear();
    onBeginStateSet.Clear();
}

void MBTweenBase::Update() {
    // Switched on without ever having been played, as `MBTweenAnimation::Unpause` may do.
    if (direction == Direction::None) return SetEnabled(false);

    const float delta = Time::Delta(ignoreTimeScale ? TimeBase::Unscaled : TimeBase::Scaled);
    currentDelay += delta;
    if (currentDelay < selectedDelay) return;

    const bool forward = direction == Direction::Forward;
    currentTime += forward ? delta : -delta;
    // A run without duration arrives in the first update after its delay. Landing exactly on an
    // end still counts as moving, and the arrival follows one update later.
    if (ScaledDuration() > 0 && (forward ? currentTime <= ScaledDuration() : currentTime >= 0)) {
        UpdateTweenWithFactor(GetTweenFactor(TimeFraction()));
        return;
    }
    // The target is placed before anyone hears of the arrival, so that a listener may move it again.
    UpdateTweenWithFactor(GetTweenFactor(forward ? 1 : 0));
    Arrive();
}

void MBTweenBase::StartRun(Direction newDirection, float newDelay, float newDuration) {
    selectedDelay = newDelay;
    duration = newDuration;
    // Read before `direction` changes, because without a duration `TimeFraction` answers from it.
    // At rest, a backward run of 2 seconds starts at fraction 1, so its time counts down from 2 to
    // 0.
    const float fraction = IsRunning() ? TimeFraction() : GetFactor(newDirection == Direction::Forward ? 0 : 1);
    direction = newDirection;
    currentDelay = 0;
    currentTime = fraction * ScaledDuration();
    interrupted = false;
    SetEnabled(true);
    RaiseStarted();
}

void MBTweenBase::JumpTo(Direction end) {
    direction = end;
    const float fraction = end == Direction::Forward ? 1 : 0;
    currentTime = fraction * ScaledDuration();
    interrupted = false;
    UpdateTweenWithFactor(GetTweenFactor(fraction));
    SetEnabled(false);
    RaiseStarted();
}

void MBTweenBase::Arrive() {
    const bool atEnd = direction == Direction::Forward;
    SetEnabled(false);
    currentTime = atEnd ? ScaledDuration() : 0;
    interrupted = false;
    // Called through a copy, so that the action may replace or clear `onCompleteAction` while it
    // runs.
    if (const auto action = onCompleteAction) action();

    if (looping == LoopType::None)
        (atEnd ? onEndStateSet : onBeginStateSet).Raise();
    else if (atEnd == (looping == LoopType::Loop))
        SetEndState();
    else
        SetBeginState();
}

void MBTweenBase::RaiseStarted() const {
    (direction == Direction::Forward ? onEndStateSetStarted : onBeginStateSetStarted).Raise();
}

float MBTweenBase::TimeFraction() const {
    if (ScaledDuration() > 0) return currentTime / ScaledDuration();
    return direction == Direction::Forward ? 1 : 0;
}

float MBTweenBase::GetTweenFactor(float fraction) const {
    switch (easingMethod) {
        // Going backward the fraction falls from 1 to 0, so each shape is read from its far end:
        // an ease-in then starts fast and slows down.
        case EasingMethod::None: return fraction;
        case EasingMethod::Curve: return Along(curve, fraction);
        case EasingMethod::DoubleCurve:
            return Along(direction == Direction::Forward ? endStateCurve : beginStateCurve, fraction);
        default: return float(Eased(easingMethod, easingType, fraction));
    }
}

}  // namespace Gonflo
