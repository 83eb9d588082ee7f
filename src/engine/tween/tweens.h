#pragma once

#include <functional>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"

/// Starts tweens. Each has a target that owns it and by which it can be killed; for a transform that is its object.
///
///     Tweens::Scale(transform, 1.2f, 0.3f).SetEase(Ease::OutBack).OnComplete(*this, [this] { Pop(); });
namespace Engine::Tweens {

/// Runs a property from its present value to `end`. `T` is float, Vec2, Vec3 or Color.
template <class T>
Tween To(const Tracked& target, std::type_identity_t<std::function<T()>> get,
         std::type_identity_t<std::function<void(T)>> set, T end, float seconds);

/// Hands `set` each value on the way.
Tween Value(const Tracked& target, float from, float to, float seconds, std::function<void(float)> set);
Tween Value(const Tracked& target, Color from, Color to, float seconds, std::function<void(Color)> set);

/// An empty sequence, to be filled in the same frame. Its ease is linear.
Tween Sequence(const Tracked& target);
/// A delayed call that is killed like any tween. `CallAfter` is one that only its owner's end cancels.
Tween Delay(const Tracked& target, float seconds, Tween::Callback call);

Tween Move(Transform& transform, Vec3 end, float seconds);
Tween MoveX(Transform& transform, float end, float seconds);
Tween MoveY(Transform& transform, float end, float seconds);
Tween MoveZ(Transform& transform, float end, float seconds);
Tween LocalMove(Transform& transform, Vec3 end, float seconds);
Tween LocalMoveX(Transform& transform, float end, float seconds);
Tween LocalMoveY(Transform& transform, float end, float seconds);
/// From the present world position along a Catmull-Rom line through `points`, at an even pace.
Tween Path(Transform& transform, std::vector<Vec3> points, float seconds);

Tween Scale(Transform& transform, Vec3 end, float seconds);
Tween Scale(Transform& transform, float end, float seconds);
Tween ScaleX(Transform& transform, float end, float seconds);
Tween ScaleY(Transform& transform, float end, float seconds);

enum class Turn {
    Shortest,
    /// By the whole difference of the angles, which may pass 360. A relative turn is always whole.
    Whole,
};
Tween Rotate(Transform& transform, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
Tween LocalRotate(Transform& transform, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);

/// Swings out by `punch` and back to rest, `vibrato` swings a second. `elasticity` is how far it swings the other way.
/// A second punch of the same property takes over from the first, so the rest value never drifts.
Tween PunchScale(Transform& transform, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Transform& transform, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
/// Like a punch in random directions, up to `strength` on each axis and dying down.
Tween ShakeRotation(Transform& transform, Vec3 strength, float seconds, int vibrato = 10);

/// Kills the target's tweens, after completing them if asked.
void Kill(const Tracked& target, bool complete = false);
void Kill(const Transform& transform, bool complete = false);
void KillAll();
bool IsTweening(const Tracked& target);

}  // namespace Engine::Tweens
