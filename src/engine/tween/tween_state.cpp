/*
 * Moves tweens frame by frame. The runner gives each running tween its scaled frame time;
 * `Advance` uses up the delay, `GoTo` turns time into a loop and a fraction, and `Pose` eases that
 * for the track or, in a sequence, for the steps. Steps are driven by their sequence through
 * `GoTo`, so the runner leaves nested tweens alone. Callbacks may kill or restart a tween midway,
 * so the flags are read again after them.
 */
#include "engine/tween/tween_state.h"

#include <limits>
#include <ranges>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace Engine {
namespace {

/// Thirty frames of 1/60 s must finish half a second, whatever the rounding.
constexpr double TimeTolerance = 1e-5;

}  // namespace

void TweenState::Hook::operator()() const {
    // A copy, since the callback may replace itself.
    if (owner && callback) Log::Guarded(Tween::Callback(callback));
}

double TweenState::TotalSeconds() const {
    return loops < 0 ? std::numeric_limits<double>::infinity() : double(loopSeconds) * loops;
}

// Runs once in a tween's life: `Reset` leaves `begun` set, so a replay keeps the first start
// value.
void TweenState::Begin() {
    if (std::exchange(begun, true) || !track) return;
    track->Begin(relative);
    // Until here `loopSeconds` holds a speed: a distance of 10 at speed 5 becomes 2 seconds.
    if (speedBased) loopSeconds = loopSeconds > 0 ? track->Distance() / loopSeconds : 0;
}

void TweenState::Advance(float seconds) {
    if (backwards) {
        GoTo(elapsed - seconds);
        paused = paused || (backwards && elapsed <= 0);
        return;
    }
    // The frame in which the delay ends is split: with 0.1 s left to wait, a step of 0.25 s moves
    // the tween by 0.15 s.
    const float waiting = Clamp(delay - waited, 0, seconds);
    waited += waiting;
    if (waited >= delay - TimeTolerance) GoTo(elapsed + seconds - waiting);
}

void TweenState::GoTo(double time) {
    if (!target) Kill();
    if (killed) return;
    Begin();
    if (!std::exchange(started, true)) onStart();

    const bool wasComplete = complete;
    const int lastLoop = LoopAt(elapsed);
    complete = !backwards && time >= TotalSeconds() - TimeTolerance;
    elapsed = complete ? TotalSeconds() : Clamp(time, 0, TotalSeconds());
    const int loop = LoopAt(elapsed);

    // A sequence first finishes the steps of the old loop, then rewinds them so they can run
    // again. Yoyo skips the rewind, as it plays back from that end.
    if (loop > lastLoop && !track) {
        Pose(lastLoop, 1);
        if (loopType != LoopType::Yoyo) PoseSteps(-1);
    }
    // At 2.5 s with loops of 1 s, loop 2 is at 0.5. A finished or zero-length tween takes the
    // exact end.
    Pose(loop, complete || loopSeconds <= 0 ? !backwards : float(elapsed / loopSeconds - loop));
    if (killed) return;
    onUpdate();

    const bool justCompleted = complete && !wasComplete;
    if (justCompleted && !killed) onComplete();
    // The callback may have restarted it.
    if (complete && !keepAlive && !nested) Kill();
}

void TweenState::Reset() {
    if (started && !killed && target) {
        if (track) Pose(0, 0);
        PoseSteps(-1);
    }
    elapsed = 0;
    waited = 0;
    started = complete = backwards = false;
}

void TweenState::Kill() {
    // Set first, so a callback that kills again finds nothing to do.
    if (std::exchange(killed, true)) return;
    for (const Step& step : steps) step.tween->Kill();
    onStop();
}

int TweenState::LoopAt(double time) const {
    if (loopSeconds <= 0) return std::max(loops - 1, 0);
    const int loop = FloorToInt(time / loopSeconds);
    return loops < 0 ? loop : std::min(loop, loops - 1);
}

void TweenState::Pose(int loop, float fraction) {
    if (killed) return;
    if (loopType == LoopType::Yoyo && loop % 2 == 1) fraction = 1 - fraction;
    float progress = curve ? curve->Evaluate(fraction * curve->EndTime()) : Eased(ease, fraction, overshoot);
    if (!track) return PoseSteps(progress * loopSeconds);
    // Half way through loop 2 a linear tween applies 2.5, carrying on from where the last loop
    // ended.
    if (loopType == LoopType::Incremental) progress += float(loop);
    track->Apply(reversed ? 1 - progress : progress);
}

void TweenState::PoseSteps(float time) {
    // Latest first, so where steps share a property the earliest one's start value is written
    // last.
    for (const Step& step : steps | std::views::reverse)
        if (step.tween->started && time < step.at - TimeTolerance) step.tween->Reset();
    // Stops at the first step not yet due, which relies on `steps` being sorted.
    for (std::size_t i = 0; i < steps.size() && !killed && time >= steps[i].at - TimeTolerance; ++i) {
        TweenState& step = *steps[i].tween;
        const double local = time - steps[i].at;
        if (!step.complete || local < step.TotalSeconds() - TimeTolerance) step.GoTo(local);
    }
}

TweenRunner::TweenRunner() {
    World::Current().Schedule(Phase::Tweens, *this, [this] { Advance(); });
}

std::shared_ptr<TweenState> TweenRunner::Add(const Tracked& target, float seconds, std::unique_ptr<TweenTrack> track) {
    const auto tween = tweens.emplace_back(std::make_shared<TweenState>());
    tween->target = target;
    tween->loopSeconds = std::max(0.f, seconds);
    tween->track = std::move(track);
    return tween;
}

std::vector<std::shared_ptr<TweenState>> TweenRunner::Matching(
    const std::function<bool(const TweenState&)>& test) const {
    std::vector<std::shared_ptr<TweenState>> matches;
    for (const auto& tween : tweens)
        if (!tween->killed && !tween->nested && test(*tween)) matches.push_back(tween);
    return matches;
}

void TweenRunner::Advance() {
    // By index up to the old count: callbacks may add tweens, which reallocates the list, and
    // those wait for the next frame.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState& tween = *tweens[i];
        if (!tween.target) tween.Kill();
        if (tween.killed || tween.nested || tween.paused || (tween.complete && !tween.backwards)) continue;
        const float seconds = (tween.unscaled ? Time::UnscaledDelta() : Time::Delta()) * tween.timeScale;
        if (seconds <= 0) continue;
        try {
            tween.Advance(seconds);
        } catch (const std::exception& failure) {
            Log::Write(Log::Level::Exception, failure.what());
            tween.Kill();
        }
    }
    // A nested tween lives on through its sequence's `steps`.
    std::erase_if(tweens, [](const auto& tween) { return tween->killed || tween->nested; });
}

}  // namespace Engine
