#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/tween/tween.h"

namespace Engine {

/// What a tween changes.
class TweenTrack {
public:
    virtual ~TweenTrack() = default;

    /// Reads the start value.
    virtual void Begin(bool /*relative*/) {}
    /// The way from start to end, for a speed-based tween.
    virtual float Distance() const { return 1; }
    /// 0 is the start and 1 the end; eases and incremental loops go beyond both.
    virtual void Apply(float progress) = 0;
};

/// A tween's settings and progress. A sequence is a tween with steps in place of a track.
struct TweenState {
    struct Hook {
        Ref<const Tracked> owner;
        Tween::Callback callback;

        void operator()() const;
    };
    struct Step {
        float at;
        std::shared_ptr<TweenState> tween;
    };

    Ref<const Tracked> target;
    std::unique_ptr<TweenTrack> track;
    /// In order of their start.
    std::vector<Step> steps;
    float lastAppendAt = 0;
    /// Tweens of one target that share a channel replace one another; 0 is none.
    int channel = 0;

    float loopSeconds = 0;
    float delay = 0;
    float timeScale = 1;
    Ease ease = Ease::OutQuad;
    float overshoot = DefaultOvershoot;
    std::optional<AnimationCurve> curve;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool relative = false;
    bool reversed = false;
    bool speedBased = false;
    bool keepAlive = false;
    bool survivesKillAll = false;
    Hook onStart, onUpdate, onComplete, onStop;

    double elapsed = 0;
    float waited = 0;
    bool begun = false;
    bool started = false;
    bool complete = false;
    bool paused = false;
    bool backwards = false;
    bool nested = false;
    bool killed = false;

    /// Infinite for an endless tween.
    double TotalSeconds() const;
    void Begin();
    void Advance(float seconds);
    /// Moves to a time, counted without the delay, with the callbacks on the way.
    void GoTo(double time);
    /// Back to before the start, without callbacks.
    void Reset();
    void Kill();

private:
    int LoopAt(double time) const;
    void Pose(int loop, float fraction);
    void PoseSteps(float time);
};

/// Keeps the tweens that run by themselves, and moves them once a frame.
class TweenRunner : public Tracked {
public:
    TweenRunner();

    std::shared_ptr<TweenState> Add(const Tracked& target, float seconds, std::unique_ptr<TweenTrack> track);
    /// A snapshot, as callbacks start and end tweens.
    std::vector<std::shared_ptr<TweenState>> Matching(const std::function<bool(const TweenState&)>& test) const;

private:
    void Advance();

    std::vector<std::shared_ptr<TweenState>> tweens;
};

}  // namespace Engine
