/*
 * Moves, turns and scales objects by blending between a start and an end value. Most of the static
 * helpers reuse the target's tween of that kind, take the present state as the start and set the
 * run going through SetEndState. The blends of position, scale and Euler angles are unclamped, so
 * an easing that passes 1 overshoots: from 0 to 10, a factor of 1.1 gives 11.
 */
#include "framework/tweens/mb_transform_tweens.h"

#include "engine/ui/canvas/rect_transform.h"

using namespace Engine;

namespace Gonflo {
namespace {

template <class Kind>
Kind& StartRotation(Object& target, Vec3 rotation, float duration) {
    // Unlike the move and scale helpers, this keeps the arrival listeners of an earlier run.
    auto& tween = target.GetOrAdd<Kind>();
    tween.target = target;
    tween.startRotation = target.transform.LocalEuler();
    tween.endRotation = rotation;
    tween.SetEndState(0, duration);
    return tween;
}

}  // namespace

MBTweenPosition& MBTweenPosition::MoveTo(Object& target, Vec3 position, float duration, float delay) {
    auto& tween = target.GetOrAdd<MBTweenPosition>();
    tween.target = target;
    // The target has to be set first, because Position reads from it.
    tween.startPosition = tween.Position();
    tween.endPosition = position;
    tween.DropArrivalListeners();
    tween.SetEndState(delay, duration);
    return tween;
}

MBTweenPosition& MBTweenPosition::MoveToUI(Object& target, Vec2 position, float duration, float delay) {
    return MoveTo(target, Vec3(position, 0), duration, delay);
}

// Passes on the distance covered and the whole distance: 4 and 10 when a move from 0 to 10 has
// reached 4.
float MBTweenPosition::GetFactor(float startFactor) const {
    return SmoothFactor(startFactor, glm::distance(startPosition, Position()),
                        glm::distance(startPosition, endPosition));
}

void MBTweenPosition::UpdateTweenWithFactor(float factor) {
    const Vec3 position = LerpUnclamped(startPosition, endPosition, factor);
    if (auto* rect = target->Get<RectTransform>())
        rect->SetAnchoredPosition(position);
    else
        target->transform.SetLocalPosition(position);
}

// Anchored position for UI objects and local position for others, matching what
// UpdateTweenWithFactor writes.
Vec3 MBTweenPosition::Position() const {
    const auto* rect = target->Get<RectTransform>();
    return rect ? Vec3(rect->AnchoredPosition(), 0) : target->transform.LocalPosition();
}

MBTweenPositionGlobal& MBTweenPositionGlobal::MoveTo(Object& target, Vec3 position, float duration) {
    auto& tween = target.GetOrAdd<MBTweenPositionGlobal>();
    tween.target = target;
    tween.startPosition = target.transform.Position();
    tween.endPosition = position;
    tween.DropArrivalListeners();
    // Takes no delay argument, so the one already on the tween applies.
    tween.SetEndState(tween.delay, duration);
    return tween;
}

void MBTweenPositionGlobal::UpdateTweenWithFactor(float factor) {
    const Vec3 position = LerpUnclamped(startPosition, endPosition, factor);
    target->transform.SetPosition(position);
    if (onUpdateValue) onUpdateValue(position);
}

MBTweenRotation& MBTweenRotation::RotateTo(Object& target, Vec3 rotation, float duration) {
    return StartRotation<MBTweenRotation>(target, rotation, duration);
}

void MBTweenRotation::UpdateTweenWithFactor(float factor) {
    const Quat start = Euler(startRotation);
    const Quat end = Euler(endRotation);
    // A quaternion and its negative are the same rotation. Flipping the end when the dot product
    // is negative takes the shorter way: 0 to 270 degrees about one axis turns back by 90. The
    // weighted sum is shorter than unit length, hence the normalising.
    const float side = Sign(glm::dot(start, end));
    target->transform.SetLocalRotation(glm::normalize(start * (1 - factor) + end * (side * factor)));
}

MBTweenRotationEulers& MBTweenRotationEulers::RotateTo(Object& target, Vec3 rotation, float duration) {
    return StartRotation<MBTweenRotationEulers>(target, rotation, duration);
}

void MBTweenRotationEulers::UpdateTweenWithFactor(float factor) {
    // Blends each angle as a number, so 0 to 360 makes a full turn where MBTweenRotation would
    // stay still.
    target->transform.SetLocalEuler(LerpUnclamped(startRotation, endRotation, factor));
}

MBTweenScale& MBTweenScale::ScaleTo(Object& target, Vec3 scale, float duration) {
    MBTweenScale& tween = Aim(target, scale);
    tween.SetEndState(0, duration);
    return tween;
}

MBTweenScale& MBTweenScale::ScaleTo(Object& target, Vec3 scale, float duration, float delay) {
    MBTweenScale& tween = Aim(target, scale);
    tween.delay = delay;
    tween.SetEndState(delay, duration);
    return tween;
}

MBTweenScale& MBTweenScale::PopIn(Object& target, float fromScale, float duration) {
    // Adds a separate tween even if the target has one, and only fills in its fields. OutBack
    // swells past full size before settling at 1.
    auto& tween = target.Add<MBTweenScale>();
    tween.startScale = Vec3(fromScale);
    tween.endScale = Vec3(1);
    tween.duration = duration;
    tween.ignoreTimeScale = true;
    tween.UseEase(Ease::OutBack);
    return tween;
}

MBTweenScale& MBTweenScale::Aim(Object& target, Vec3 scale) {
    auto& tween = target.GetOrAdd<MBTweenScale>();
    tween.target = target;
    tween.startScale = tween.Scale();
    tween.endScale = scale;
    tween.DropArrivalListeners();
    return tween;
}

float MBTweenScale::GetFactor(float startFactor) const {
    return SmoothFactor(startFactor, glm::distance(startScale, Scale()), glm::distance(startScale, endScale));
}

void MBTweenScale::UpdateTweenWithFactor(float factor) {
    SetScale(LerpUnclamped(startScale, endScale, factor));
}

void MBTweenBatchScale::SetScale(Vec3 scale) {
    MBTweenScale::SetScale(scale);
    // The others get the same local scale, whatever their own was.
    for (const Ref<Object>& other : otherTarget) other->transform.SetLocalScale(scale);
}

}  // namespace Gonflo
