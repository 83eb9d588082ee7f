#pragma once

#include <functional>
#include <vector>

#include "framework/tweens/mb_tween_base.h"

// Tweens of where an object is. Each acts on its own object unless it is given another, and lets an ease overshoot.
// The static functions run the target's own tween of that kind, added if need be, from the present value.

namespace Gonflo {

/// The local position, or the anchored position of a UI object.
class MBTweenPosition : public MBTweenBase {
public:
    Engine::Vec3 startPosition;
    Engine::Vec3 endPosition;
    Engine::Ref<Engine::Object> target = object;

    /// Both drop the earlier arrival listeners.
    static MBTweenPosition& MoveTo(Engine::Object& target, Engine::Vec3 position, float duration, float delay = 0);
    static MBTweenPosition& MoveToUI(Engine::Object& target, Engine::Vec2 position, float duration, float delay = 0);

private:
    float GetFactor(float startFactor) const override;
    void UpdateTweenWithFactor(float factor) override;
    Engine::Vec3 Position() const;
};

class MBTweenPositionGlobal : public MBTweenBase {
public:
    Engine::Vec3 startPosition;
    Engine::Vec3 endPosition;
    Engine::Ref<Engine::Object> target = object;
    std::function<void(Engine::Vec3)> onUpdateValue;

    /// Drops the earlier arrival listeners.
    static MBTweenPositionGlobal& MoveTo(Engine::Object& target, Engine::Vec3 position, float duration);

private:
    void UpdateTweenWithFactor(float factor) override;
};

/// Takes the short way between two rotations, given as Euler angles.
class MBTweenRotation : public MBTweenBase {
public:
    Engine::Vec3 startRotation;
    Engine::Vec3 endRotation;
    Engine::Ref<Engine::Object> target = object;

    static MBTweenRotation& RotateTo(Engine::Object& target, Engine::Vec3 rotation, float duration);

private:
    void UpdateTweenWithFactor(float factor) override;
};

/// Blends the angles themselves, so it can make whole turns.
class MBTweenRotationEulers : public MBTweenBase {
public:
    Engine::Vec3 startRotation;
    Engine::Vec3 endRotation;
    Engine::Ref<Engine::Object> target = object;

    static MBTweenRotationEulers& RotateTo(Engine::Object& target, Engine::Vec3 rotation, float duration);

private:
    void UpdateTweenWithFactor(float factor) override;
};

class MBTweenScale : public MBTweenBase {
public:
    Engine::Vec3 startScale;
    Engine::Vec3 endScale;
    Engine::Ref<Engine::Object> target = object;

    /// Both drop the earlier arrival listeners; the second also stores the delay.
    static MBTweenScale& ScaleTo(Engine::Object& target, Engine::Vec3 scale, float duration);
    static MBTweenScale& ScaleTo(Engine::Object& target, Engine::Vec3 scale, float duration, float delay);
    /// A new tween on `target` that grows it from `fromScale` to full size, overshooting a little, in real time: how a
    /// card pops into view.
    static MBTweenScale& PopIn(Engine::Object& target, float fromScale, float duration);

    virtual Engine::Vec3 Scale() const { return target->transform.LocalScale(); }
    virtual void SetScale(Engine::Vec3 scale) { target->transform.SetLocalScale(scale); }

private:
    static MBTweenScale& Aim(Engine::Object& target, Engine::Vec3 scale);
    float GetFactor(float startFactor) const override;
    void UpdateTweenWithFactor(float factor) override;
};

/// Gives several objects the same scale.
class MBTweenBatchScale : public MBTweenScale {
public:
    std::vector<Engine::Ref<Engine::Object>> otherTarget;

    void SetScale(Engine::Vec3 scale) override;
};

}  // namespace Gonflo
