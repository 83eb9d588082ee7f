/*
 * Plays a group of tweens and nested animations on one timeline, forward or backward. Starting a
 * run gives each entry its own wait; the entries then move themselves, and `Update` watches until
 * none is running before it raises the arrival, loops or hides. `isAnimationRunning` marks a run
 * whose arrival is still to be handled. Delays are scaled here, while each tween scales its own
 * duration.
 */
#include "framework/tweens/mb_tween_animation.h"

#include "engine/render/renderer.h"

using namespace Engine;

namespace Gonflo {

bool MBTweenAnimation::IsInBeginState() const {
    return std::ranges::all_of(tweens, [](const auto& entry) { return entry.tween->IsInBeginState(); }) &&
           std::ranges::all_of(animations, [](const auto& entry) { return entry.animation->IsInBeginState(); });
}

bool MBTweenAnimation::IsInEndState() const {
    if (rootToDeactivate && !rootToDeactivate->ActiveSelf()) return false;
    return std::ranges::all_of(tweens, [](const auto& entry) { return entry.tween->IsInEndState(); }) &&
           std::ranges::all_of(animations, [](const auto& entry) { return entry.animation->IsInEndState(); });
}

void MBTweenAnimation::SetEndState(float delay) {
    // Showing comes first: a tween that wakes as its object turns active stops itself, which would
    // cancel a run already begun.
    SetShown(true);
    SortTweens(true);
    for (const TweenEntry& entry : tweens) {
        if (!entry.tween->smooth) entry.tween->SetBeginStateImmediately();
        // The wait is passed scaled but the duration unscaled, since the tween scales only the
        // latter: an entry delay of 0.2 with `delay` 0.1 and scale 2 waits 0.6 seconds.
        entry.tween->SetEndState((entry.delay + delay) * durationScale, entry.tween->duration);
    }
    for (const AnimationEntry& entry : animations) {
        entry.animation->SetBeginStateImmediately();
        entry.animation->SetEndState((entry.delay + delay) * durationScale);
    }
    SetRunning(true);
}

void MBTweenAnimation::SetBeginState(float delay) {
    if (rootToDeactivate) rootToDeactivate->SetActive(true);
    SortTweens(false);
    for (const TweenEntry& entry : tweens) {
        // The jump alone makes such a tween count as being in its begin state, so it needs no run
        // and no share of the mirrored timing.
        if (entry.isForwardOnlyTween) {
            entry.tween->SetBeginStateImmediately();
            continue;
        }
        if (!entry.tween->smooth) entry.tween->SetEndStateImmediately();
        // What ends last going forward starts first going back. With scale 1 and two tweens of 1
        // second delayed by 0 and 0.5, the total is 1.5, so the first waits 0.5 and the second 0.
        const float forwardEnd = entry.tween->ScaledDuration() + entry.delay * durationScale;
        entry.tween->SetBeginState(TotalReverseDuration() - forwardEnd + delay * durationScale, entry.tween->duration);
    }
    for (const AnimationEntry& entry : animations) {
        entry.animation->SetEndStateImmediately();
        const float forwardEnd = entry.animation->TotalDuration() + entry.delay * durationScale;
        entry.animation->SetBeginState(TotalDuration() - forwardEnd + delay * durationScale);
    }
    SetRunning(true);
}

void MBTweenAnimation::SetBeginStateImmediately() {
    SortTweens(true);
    for (const TweenEntry& entry : tweens) entry.tween->SetBeginStateImmediately();
    for (const AnimationEntry& entry : animations) entry.animation->SetBeginStateImmediately();
    SetShown(false);
    SetRunning(false);
}

void MBTweenAnimation::SetEndStateImmediately() {
    SetShown(true);
    SortTweens(true);
    for (const TweenEntry& entry : tweens) entry.tween->SetEndStateImmediately();
    for (const AnimationEntry& entry : animations) entry.animation->SetEndStateImmediately();
    SetRunning(false);
}

float MBTweenAnimation::TotalDuration() {
    if (totalDuration) return *totalDuration;
    float total = TweensDuration(true);
    for (const auto& [animation, delay] : animations)
        if (delay + animation->TotalDuration() > total) total = animation->TotalDuration() + delay * durationScale;
    return totalDuration.emplace(total);
}

float MBTweenAnimation::TotalReverseDuration() {
    if (totalDuration) return *totalDuration;
    float total = TweensDuration(false);
    for (const auto& [animation, delay] : animations)
        total = std::max(total, animation->TotalDuration() + delay * durationScale);
    return totalDuration.emplace(total);
}

void MBTweenAnimation::SetDurationScale(float scale) {
    durationScale = scale;
    for (const TweenEntry& entry : tweens) entry.tween->durationScale = scale;
    for (const AnimationEntry& entry : animations) entry.animation->SetDurationScale(scale);
}

void MBTweenAnimation::Pause() {
    for (const TweenEntry& entry : tweens) entry.tween->Stop();
    // Without this flag `Update` could find nothing running and close the run before it had
    // arrived.
    isPaused = true;
}

void MBTweenAnimation::Unpause() {
    for (const TweenEntry& entry : tweens) entry.tween->SetEnabled(true);
    isPaused = false;
}

void MBTweenAnimation::Awake() {
    if (playOnAwake)
        SetEndState(0);
    else
        SetEnabled(false);
    isReady = true;
}

void MBTweenAnimation::Update() {
    if (isPaused) return;
    // `SetAnimationRunning(false)` changes only the flag, so the component switches itself off
    // here at its next update.
    if (!isAnimationRunning) return SetEnabled(false);
    if (IsAnythingRunning()) return;

    // Cleared before the events, so that a run started by a listener sets it again and is noticed
    // below. If a tween was stopped midway, neither state holds and the run ends without an event.
    isAnimationRunning = false;
    if (IsInBeginState()) {
        onBeginStateSet.Raise();
        if (looping == LoopType::PingPong) SetEndState(0);
        if (looping == LoopType::Loop) SetBeginState(0);
        // A listener that played it forward again keeps it on show.
        if (!isAnimationRunning && IsInBeginState()) SetShown(false);
    } else if (IsInEndState()) {
        onEndStateSet.Raise();
        if (looping == LoopType::PingPong) SetBeginState(0);
        if (looping == LoopType::Loop) SetEndState(0);
    }
}

bool MBTweenAnimation::IsAnythingRunning() const {
    return std::ranges::any_of(tweens, [](const auto& entry) { return entry.tween->IsRunning(); }) ||
           std::ranges::any_of(animations, [](const auto& entry) { return entry.animation->IsAnimationRunning(); });
}

void MBTweenAnimation::SetRunning(bool running) {
    isAnimationRunning = running;
    SetEnabled(running);
}

void MBTweenAnimation::SetShown(bool shown) {
    if (rootToDeactivate) rootToDeactivate->SetActive(shown);
    for (const Ref<Renderer>& renderer : renderersToDeactivate) renderer->SetEnabled(shown);
    for (const Ref<Object>& additional : additionalsToDeactivate) additional->SetActive(shown);
}

void MBTweenAnimation::SortTweens(bool largestDelayFirst) {
    if (!needSortTweens) return;
    // When tweens share a property, the one placed last sets its value. Forward, delays of 0, 0.2
    // and 0.5 are therefore taken as 0.5, 0.2, 0, and backward the other way round. Equal delays
    // keep their order, and the list itself stays reordered.
    std::ranges::stable_sort(tweens, {},
                             [=](const auto& entry) { return largestDelayFirst ? -entry.delay : entry.delay; });
}

float MBTweenAnimation::TweensDuration(bool withForwardOnly) const {
    // The latest end counts, not the sum: delay 0.2 and duration 0.3, both at scale 2, end at 1.0.
    // Without tweens the result is 0.
    float total = 0;
    for (const TweenEntry& entry : tweens)
        if (withForwardOnly || !entry.isForwardOnlyTween)
            total = std::max(total, entry.delay * durationScale + entry.tween->ScaledDuration());
    return total;
}

void MBTweenAnimationComposite::SetAnimationRunning(bool) {
    throw std::logic_error("A composite animation runs only through its parts");
}

}  // namespace Gonflo
