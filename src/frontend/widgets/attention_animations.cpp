/*
 * Drives tweens that start when an object is enabled and are killed when it is disabled. One class
 * plays a single squeeze, while the others supply a move that their base repeats without end.
 * Scale or position is reset before each start, so an interrupted run leaves no trace.
 */
#include "frontend/widgets/attention_animations.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/ui_tweens.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float SqueezeDepth = 0.4f;
constexpr float SqueezeSeconds = 0.1f;
constexpr float ShineDistance = 800;
constexpr float ShineSeconds = 2;
constexpr float BobDistance = 10;
constexpr float BobSeconds = 0.5f;

}  // namespace

void IncrementalAnimation::OnEnable() {
    Tweens::Kill(transform);
    transform.SetLocalScale(useInitialScale ? localScale : Vec3(1));
    // Relative to the starting scale: from 1 down to 0.6 and back, 0.2 s in all.
    Tweens::Scale(transform, -SqueezeDepth, SqueezeSeconds)
        .Relative()
        .SetEase(Ease::OutSine)
        .SetLoops(2, LoopType::Yoyo);
}

void IncrementalAnimation::OnDisable() {
    Tweens::Kill(transform);
}

void LoopingMove::OnEnable() {
    RectTransform& rect = RectOf(object);
    // Read at the first enabling only; a later reading could catch the object in mid-move and let
    // it drift.
    if (!restPosition) restPosition = rect.AnchoredPosition();
    rect.SetAnchoredPosition(*restPosition);
    // What carries it may outlive the level, whose end kills every tween.
    Move().Relative().SurviveKillAll();
}

void LoopingMove::OnDisable() {
    Tweens::Kill(transform);
}

Tween ShineAnimation::Move() {
    return Tweens::AnchoredMoveX(RectOf(object), ShineDistance, ShineSeconds).SetLoops(Tween::Forever);
}

Tween UpgradeAnimation::Move() {
    return Tweens::AnchoredMoveY(RectOf(object), -BobDistance, BobSeconds).SetLoops(Tween::Forever, LoopType::Yoyo);
}

}  // namespace Gonflo
