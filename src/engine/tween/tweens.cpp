/*
 * Builds tweens from a getter and a setter, and finds them again by target to kill or query them.
 * The `PropertyTrack` is handed to the runner unread: its start value is taken when the tween
 * first moves, after any delay.
 */
#include "engine/tween/tweens.h"

#include "engine/core/world.h"
#include "engine/tween/tween_state.h"

namespace Engine::Tweens {
namespace {

template <class T>
class PropertyTrack : public TweenTrack {
public:
    PropertyTrack(std::function<T()> get, std::function<void(T)> set, T end)
        : get(std::move(get)), set(std::move(set)), end(end) {}

    void Begin(bool relative) override {
        start = get();
        // From 2, a relative end of 3 becomes 5. This relies on `Begin` running once per tween.
        if (relative) end = start + end;
    }

    float Distance() const override {
        if constexpr (std::is_same_v<T, Color>) {
            // With no distance between colors, a speed of 4 gives a loop of 1/4 second.
            return 1;
        } else {
            return glm::distance(start, end);
        }
    }

    // At exactly 1 the end value itself is written, free of rounding.
    void Apply(float progress) override { set(progress == 1 ? end : LerpUnclamped(start, end, progress)); }

private:
    std::function<T()> get;
    std::function<void(T)> set;
    T start{};
    T end;
};

}  // namespace

// `T` is deduced from `end` alone, so lambdas can be passed for both functions.
template <class T>
Tween To(const Tracked& target, std::type_identity_t<std::function<T()>> get,
         std::type_identity_t<std::function<void(T)>> set, T end, float seconds) {
    auto track = std::make_unique<PropertyTrack<T>>(std::move(get), std::move(set), end);
    return Tween(Use<TweenRunner>().Add(target, seconds, std::move(track)));
}

// The template's body is in this file, so other files can link only against these four types.
template Tween To(const Tracked&, std::function<float()>, std::function<void(float)>, float, float);
template Tween To(const Tracked&, std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float);
template Tween To(const Tracked&, std::function<Vec3()>, std::function<void(Vec3)>, Vec3, float);
template Tween To(const Tracked&, std::function<Color()>, std::function<void(Color)>, Color, float);

Tween Value(const Tracked& target, float from, float to, float seconds, std::function<void(float)> set) {
    const auto get = [from] { return from; };
    return To(target, get, std::move(set), to, seconds);
}

Tween Value(const Tracked& target, Color from, Color to, float seconds, std::function<void(Color)> set) {
    const auto get = [from] { return from; };
    return To(target, get, std::move(set), to, seconds);
}

Tween Sequence(const Tracked& target) {
    // No track and no length yet: both come from the steps. A linear ease lets these run at their
    // own pace.
    return Tween(Use<TweenRunner>().Add(target, 0, nullptr)).SetEase(Ease::Linear);
}

Tween Delay(const Tracked& target, float seconds, Tween::Callback call) {
    return Sequence(target).AppendInterval(seconds).OnComplete(target, std::move(call));
}

void Kill(const Tracked& target, bool complete) {
    const auto isOfTarget = [&](const TweenState& tween) { return tween.target == &target; };
    // Nested tweens are not matched, so a step ends only with its sequence.
    for (const auto& tween : Use<TweenRunner>().Matching(isOfTarget)) Tween(tween).Kill(complete);
}

void Kill(const Transform& transform, bool complete) {
    Kill(transform.object, complete);
}

void KillAll() {
    const auto isMortal = [](const TweenState& tween) { return !tween.survivesKillAll; };
    for (const auto& tween : Use<TweenRunner>().Matching(isMortal)) tween->Kill();
}

bool IsTweening(const Tracked& target) {
    // A paused or delayed tween still counts; a finished one that is kept alive does not.
    const auto isMoving = [&](const TweenState& tween) { return tween.target == &target && !tween.complete; };
    return !Use<TweenRunner>().Matching(isMoving).empty();
}

}  // namespace Engine::Tweens
