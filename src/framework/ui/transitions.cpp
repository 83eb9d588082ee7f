/*
 * Each transition moves its target between a hidden and a shown state and then calls back. Scale,
 * Fade and Slide each cancel earlier tweens, set the start value and build a tween, which Run
 * gives its ease and completion. The animator transition instead polls its clip in a routine, and
 * the one for component tweens waits for an event of its animation.
 */
#include "framework/ui/transitions.h"

#include "engine/tween/animator.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas/canvas_group.h"
#include "framework/tweens/mb_tween_animation.h"

using namespace Engine;

namespace {

using Callback = Framework::UITransition::Callback;

// A callback may be empty, so completions go through this check instead of calling it directly.
void Call(const Callback& callback) {
    if (callback) callback();
}

void Run(const Tracked& owner, Tween tween, Ease ease, Callback onComplete) {
    tween.SetEase(ease).Unscaled().SurviveKillAll().OnComplete(owner, [onComplete] { Call(onComplete); });
}

Tween Scale(Object& target, float from, float to, float seconds) {
    Tweens::Kill(target);
    // Set at once, so that the target does not show its old scale until the tween first ticks.
    // Killing comes first, or an earlier tween could write over this value.
    target.transform.SetLocalScale(from);
    return Tweens::Scale(target.transform, to, seconds);
}

Tween Fade(CanvasGroup& group, float from, float to, float seconds) {
    // Kill and Value both name the group as the target, which is how a new fade finds the one
    // before it.
    Tweens::Kill(group);
    group.alpha = from;
    return Tweens::Value(group, from, to, seconds, [&group](float alpha) { group.alpha = alpha; });
}

Tween Slide(RectTransform& rect, Vec2 from, Vec2 to, float seconds) {
    Tweens::Kill(rect.object);
    rect.SetAnchoredPosition(from);
    // The tween runs over a fraction of the way, not a position. It is unclamped so that an ease
    // may overshoot: from -100 to 0, a fraction of 1.1 gives 10.
    return Tweens::Value(rect.object, 0.f, 1.f, seconds,
                         [&rect, from, to](float t) { rect.SetAnchoredPosition(LerpUnclamped(from, to, t)); });
}

// The parameters are taken by value because the coroutine lives on after Play returns. The wait
// ends when the animator is gone, plays something else or passes a normalized time of 1, and the
// callback comes in each case.
Routine AwaitClip(Ref<Animator> animator, std::string clip, Callback onComplete) {
    while (animator && animator->IsPlaying(clip) && animator->NormalizedTime() <= 1) co_await NextFrame();
    Call(onComplete);
}

/// Makes `onComplete` the only listener of `arrived`, for one arrival.
void AwaitArrival(const Tracked& owner, Event<>& arrived, Callback onComplete) {
    arrived.Clear();
    arrived.Subscribe(owner, [&owner, &arrived, onComplete] {
        arrived.Unsubscribe(owner);
        Call(onComplete);
    });
}

}  // namespace

namespace Talvik::BuiltInTransitions {

void SimpleScaleTransition::AnimateOpen(Object& target, Callback onComplete) {
    Run(*this, Scale(target, 0, 1, openDuration), openEase, std::move(onComplete));
}

void SimpleScaleTransition::AnimateClose(Object& target, Callback onComplete) {
    Run(*this, Scale(target, 1, 0, closeDuration), closeEase, std::move(onComplete));
}

}  // namespace Talvik::BuiltInTransitions

namespace Zendral::BuiltInTransitions {

SimpleFadeTransition::SimpleFadeTransition() {
    object.GetOrAdd<CanvasGroup>();
}

void SimpleFadeTransition::AnimateOpen(Object& target, Callback onComplete) {
    CanvasGroup* group = target.Get<CanvasGroup>();
    // The target need not be this component's own object, so it may lack the group that the
    // constructor adds. The callback still has to come, or the frame would stay blocked.
    if (!group) return Call(onComplete);
    Run(*this, Fade(*group, 0, 1, openDuration), openEase, std::move(onComplete));
}

void SimpleFadeTransition::AnimateClose(Object& target, Callback onComplete) {
    CanvasGroup* group = target.Get<CanvasGroup>();
    if (!group) return Call(onComplete);
    Run(*this, Fade(*group, 1, 0, closeDuration), closeEase, std::move(onComplete));
}

// The offset is one full width or height of the rect itself, with y pointing up: for a rect of 400
// by 300, Left gives (-400, 0) and Bottom gives (0, -300).
Vec2 ScreenSlideTransition::GetTargetDiff(Direction direction, const RectTransform& rect) {
    switch (direction) {
        case Direction::Left: return {-rect.Width(), 0};
        case Direction::Right: return {rect.Width(), 0};
        case Direction::Top: return {0, rect.Height()};
        case Direction::Bottom: return {0, -rect.Height()};
    }
    // A value outside the enumeration, such as 0, since Left is 1, gives no offset, and the rect
    // stays where it is.
    return {0, 0};
}

void ScreenSlideTransition::AnimateOpen(Object& target, Callback onComplete) {
    RectTransform& rect = RectOf(target);
    // Where the rect stands at the call counts as its resting place, and it slides in to there: at
    // rest on (0, 0) with a width of 400, Left starts it at (-400, 0).
    const Vec2 rest = rect.AnchoredPosition();
    const Tween slide = Slide(rect, rest + GetTargetDiff(openDirection, rect), rest, openDuration);
    Run(*this, slide, openEase, std::move(onComplete));
}

void ScreenSlideTransition::AnimateClose(Object& target, Callback onComplete) {
    RectTransform& rect = RectOf(target);
    const Vec2 rest = rect.AnchoredPosition();
    const Tween slide = Slide(rect, rest, rest + GetTargetDiff(closeDirection, rect), closeDuration);
    Run(*this, slide, closeEase, [&rect, rest, onComplete] {
        // Put back once it is out, because the next opening reads its resting place from here. A
        // rect left at (-400, 0) would take that as rest and open there. It comes before the
        // callback, which may start that opening.
        rect.SetAnchoredPosition(rest);
        Call(onComplete);
    });
}

void AnimatorTransition::AnimateOpen(Object& target, Callback onComplete) {
    Play(target, openAnimationStateName, std::move(onComplete));
}

void AnimatorTransition::AnimateClose(Object& target, Callback onComplete) {
    Play(target, closeAnimationStateName, std::move(onComplete));
}

void AnimatorTransition::Play(Object& target, const std::string& clip, Callback onComplete) {
    // Ends the wait for an earlier clip, even when this call then completes at once, so that the
    // old callback cannot come later.
    StopAllRoutines();
    Animator* animator = target.Get<Animator>();
    if (!animator || !animator->Has(clip)) return Call(onComplete);
    animator->timeBase = TimeBase::Unscaled;
    animator->Play(clip);
    StartRoutine(AwaitClip(animator, clip, std::move(onComplete)));
}

void TweenUITransition::AnimateOpen(Object&, Callback onComplete) {
    // Listens before the state is set, so that an arrival raised inside SetEndState is heard.
    // Opening waits for the end state and closing for the begin state.
    AwaitArrival(*this, animation->onEndStateSet, std::move(onComplete));
    animation->SetEndState();
}

void TweenUITransition::AnimateClose(Object&, Callback onComplete) {
    AwaitArrival(*this, animation->onBeginStateSet, std::move(onComplete));
    animation->SetBeginState();
}

}  // namespace Zendral::BuiltInTransitions
