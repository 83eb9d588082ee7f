#pragma once

#include <functional>
#include <memory>

#include "engine/core/math/curve.h"
#include "engine/core/ref.h"
#include "engine/core/time/routine.h"
#include "engine/tween/ease.h"

namespace Engine {

struct TweenState;

enum class LoopType {
    Restart,
    Yoyo,
    /// Each loop goes on from where the last one ended.
    Incremental,
};

/// A handle to a running change; see `Tweens` for how to start one. Dropping the handle does not stop it, and every
/// call on an empty or ended handle does nothing.
///
/// A tween ends with its target, but runs on while the target is inactive. It reads its start value when it first
/// moves, after its delay. The default ease is `OutQuad`.
class Tween {
public:
    static constexpr int Forever = -1;
    using Callback = std::function<void()>;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

    Tween SetEase(Ease ease, float overshoot = DefaultOvershoot) const;
    Tween SetEase(AnimationCurve curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetTimeScale(float scale) const;
    /// Ignores the game's time scale.
    Tween Unscaled(bool unscaled = true) const;
    /// The end value is an offset from the start.
    Tween Relative() const;
    /// Jumps to the end value now, and runs back to the present one. Call it after `Relative`.
    Tween From() const;
    /// The duration is a speed, in units a second.
    Tween SpeedBased() const;
    /// Stays alive once complete, so that it can be restarted or played backwards.
    Tween KeepAlive() const;
    /// `Tweens::KillAll` leaves it alone.
    Tween SurviveKillAll() const;

    /// A callback is skipped once its owner is destroyed.
    Tween OnStart(const Tracked& owner, Callback callback) const;
    Tween OnUpdate(const Tracked& owner, Callback callback) const;
    Tween OnComplete(const Tracked& owner, Callback callback) const;
    /// However it ends: after completing, or when it is killed.
    Tween OnStop(const Tracked& owner, Callback callback) const;

    /// For sequences: `step` moves into this one, after all so far, beside the last appended, or at a time.
    Tween Append(Tween step) const;
    Tween Join(Tween step) const;
    Tween Insert(float at, Tween step) const;
    Tween AppendInterval(float seconds) const;
    /// The sequence's target owns these callbacks.
    Tween AppendCallback(Callback callback) const;
    Tween InsertCallback(float at, Callback callback) const;

    void Pause() const;
    void Play() const;
    void PlayBackwards() const;
    void Restart() const;
    /// Back to the start, paused.
    void Rewind() const;
    /// Jumps to the end and runs the callbacks on the way. An endless tween has no end, and is left alone.
    void Complete() const;
    void Kill(bool complete = false) const;

    bool IsAlive() const;
    bool IsPlaying() const;
    /// With its loops, without its delay.
    float Duration() const;
    float Elapsed() const;

private:
    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenState> state;
};

/// `co_await Finished(tween)` waits until it has completed or was killed.
Wait Finished(Tween tween);

}  // namespace Engine
