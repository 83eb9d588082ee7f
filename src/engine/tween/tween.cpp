/*
 * Implements the tween handle as a thin layer over shared state that it refers to weakly. Setters
 * and controls pass through `With`, which ignores handles that have ended, and setters return the
 * handle so that calls chain. Sequences are built by `Insert`, which the other ways of adding a
 * step call with a time of their own.
 */
#include "engine/tween/tween.h"

#include "engine/core/log.h"
#include "engine/tween/tween_state.h"
#include "engine/tween/tweens.h"

namespace Engine {

// Holding the locked pointer keeps the state in existence while `change` runs, even if that kills
// the tween.
template <class Change>
Tween Tween::With(Change change) const {
    if (const auto tween = state.lock(); tween && !tween->killed && tween->target) change(*tween);
    return *this;
}

Tween Tween::SetEase(Ease ease, float overshoot) const {
    return With([&](TweenState& tween) {
        tween.ease = ease;
        tween.overshoot = overshoot;
        // Otherwise a curve set earlier would remain beside the named ease.
        tween.curve.reset();
    });
}

Tween Tween::SetEase(AnimationCurve curve) const {
    return With([&](TweenState& tween) { tween.curve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenState& tween) { tween.delay = std::max(0.f, seconds); });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([&](TweenState& tween) {
        // A count of 0 plays once; a negative one stays as it is and means endless.
        tween.loops = count == 0 ? 1 : count;
        tween.loopType = type;
    });
}

Tween Tween::SetTimeScale(float scale) const {
    return With([&](TweenState& tween) { tween.timeScale = scale; });
}

Tween Tween::Unscaled(bool unscaled) const {
    return With([&](TweenState& tween) { tween.unscaled = unscaled; });
}

Tween Tween::Relative() const {
    return With([](TweenState& tween) { tween.relative = true; });
}

Tween Tween::From() const {
    return With([](TweenState& tween) {
        // A sequence has no track and is left as it is. `Begin` runs here instead of at the first
        // move, so `Relative` must already be set.
        if (!tween.track) return;
        tween.reversed = true;
        tween.Begin();
        tween.track->Apply(1);
    });
}

Tween Tween::SpeedBased() const {
    return With([](TweenState& tween) { tween.speedBased = true; });
}

Tween Tween::KeepAlive() const {
    return With([](TweenState& tween) { tween.keepAlive = true; });
}

Tween Tween::SurviveKillAll() const {
    return With([](TweenState& tween) { tween.survivesKillAll = true; });
}

Tween Tween::OnStart(const Tracked& owner, Callback callback) const {
    return With([&](TweenState& tween) { tween.onStart = {owner, std::move(callback)}; });
}

Tween Tween::OnUpdate(const Tracked& owner, Callback callback) const {
    return With([&](TweenState& tween) { tween.onUpdate = {owner, std::move(callback)}; });
}

Tween Tween::OnComplete(const Tracked& owner, Callback callback) const {
    return With([&](TweenState& tween) { tween.onComplete = {owner, std::move(callback)}; });
}

Tween Tween::OnStop(const Tracked& owner, Callback callback) const {
    return With([&](TweenState& tween) { tween.onStop = {owner, std::move(callback)}; });
}

Tween Tween::Append(Tween step) const {
    // Remembers the start for a later `Join`. Appending steps of 1 s and 2 s puts the second at 1;
    // a 0.5 s step joined next also starts at 1, and the length stays 3 s.
    return With([&](TweenState& sequence) { Insert(sequence.lastAppendAt = sequence.loopSeconds, step); });
}

Tween Tween::Join(Tween step) const {
    return With([&](TweenState& sequence) { Insert(sequence.lastAppendAt, step); });
}

Tween Tween::Insert(float at, Tween step) const {
    return With([&](TweenState& sequence) {
        const auto inner = step.state.lock();
        if (!inner) return;
        // An endless step would give the sequence no finite length, and a step can belong to only
        // one sequence.
        if (sequence.track || inner->nested || inner->loops < 0)
            return Log::Error("Only a sequence takes steps, and only free ones that end");
        inner->nested = true;
        // The step's delay becomes part of its position: inserted at 2 with a delay of 0.5, it
        // sits at 2.5. Delay and length are read now, so set them before inserting.
        at += inner->delay;
        // Keeps the steps sorted by time, and those at the same time in the order they were added.
        sequence.steps.insert(std::ranges::upper_bound(sequence.steps, at, {}, &TweenState::Step::at), {at, inner});
        sequence.loopSeconds = std::max(sequence.loopSeconds, at + float(inner->TotalSeconds()));
    });
}

Tween Tween::AppendInterval(float seconds) const {
    return With([&](TweenState& sequence) {
        // A step joined after an interval starts where the interval starts, while an appended one
        // starts after it.
        sequence.lastAppendAt = sequence.loopSeconds;
        sequence.loopSeconds += std::max(0.f, seconds);
    });
}

Tween Tween::AppendCallback(Callback callback) const {
    // The callback rides on a step of no length. `With` has already checked that the target
    // exists.
    return With([&](TweenState& sequence) { Append(Tweens::Delay(*sequence.target, 0, std::move(callback))); });
}

Tween Tween::InsertCallback(float at, Callback callback) const {
    return With([&](TweenState& sequence) { Insert(at, Tweens::Delay(*sequence.target, 0, std::move(callback))); });
}

void Tween::Pause() const {
    With([](TweenState& tween) { tween.paused = true; });
}

void Tween::Play() const {
    With([](TweenState& tween) { tween.paused = false; });
}

void Tween::PlayBackwards() const {
    With([](TweenState& tween) {
        tween.paused = false;
        tween.backwards = true;
    });
}

void Tween::Restart() const {
    Rewind();
    // Needed because `Rewind` leaves the tween paused.
    Play();
}

void Tween::Rewind() const {
    With([](TweenState& tween) {
        tween.Reset();
        tween.paused = true;
    });
}

void Tween::Complete() const {
    With([](TweenState& tween) {
        if (tween.loops < 0 || tween.complete) return;
        // Cleared first, so that a tween running backwards also heads for its end. `Begin` covers
        // one that has not moved yet.
        tween.backwards = false;
        tween.Begin();
        tween.GoTo(tween.TotalSeconds());
    });
}

void Tween::Kill(bool complete) const {
    // Has to come before the kill, after which `With` would refuse it. If a callback kills the
    // tween on the way, the second step does nothing.
    if (complete) Complete();
    With([](TweenState& tween) { tween.Kill(); });
}

bool Tween::IsAlive() const {
    bool alive = false;
    With([&](TweenState&) { alive = true; });
    return alive;
}

bool Tween::IsPlaying() const {
    bool playing = false;
    // A completed tween still counts as playing while it runs backwards.
    With([&](TweenState& tween) { playing = !tween.paused && (!tween.complete || tween.backwards); });
    return playing;
}

float Tween::Duration() const {
    // Goes around `With`, so a killed tween still answers for as long as its state exists.
    const auto tween = state.lock();
    return tween ? float(tween->TotalSeconds()) : 0;
}

float Tween::Elapsed() const {
    const auto tween = state.lock();
    return tween ? float(tween->elapsed) : 0;
}

Wait Finished(Tween tween) {
    // A tween kept alive never stops being alive by completing, so its elapsed time is checked
    // too. One paused midway keeps the wait going. The captured handle is weak and does not
    // prolong the tween's life.
    return Until([tween] { return !tween.IsAlive() || (!tween.IsPlaying() && tween.Elapsed() >= tween.Duration()); });
}

}  // namespace Engine
