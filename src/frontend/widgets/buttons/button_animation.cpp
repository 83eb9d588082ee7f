/*
 * Plays a short squash and a haptic tick on each click, and blocks the button until the squash
 * stops. The subscription lasts from enabling to disabling, and the scale taken in Awake is the
 * one returned to.
 */
#include "frontend/widgets/buttons/button_animation.h"

#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "framework/haptics/haptic_helper.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float PressedScale = 0.85f;
constexpr float PressSeconds = 0.1f;

}  // namespace

void ButtonAnimation::Awake() {
    defaultLocalScale = transform.LocalScale();
    button = object.Require<Button>();
}

void ButtonAnimation::OnEnable() {
    button->clicked.Subscribe(*this, &ButtonAnimation::OnClicked);
}

void ButtonAnimation::OnDisable() {
    // The button may already be destroyed when this runs.
    if (button) button->clicked.Unsubscribe(*this);
    twenner.Kill();
}

void ButtonAnimation::OnClicked() {
    HapticHelper::MediumImpact();
    // Must come before the button is blocked: stopping an earlier press runs its handler, which
    // would make the button interactable again.
    twenner.Kill();
    SetNonInterectable();
    twenner = Tweens::Scale(transform, defaultLocalScale * PressedScale, PressSeconds).SetLoops(2, LoopType::Yoyo);
    // However the press ends: one that is killed from outside must not leave the button small and dead.
    twenner.Unscaled().OnStop(*this, [this] {
        transform.SetLocalScale(defaultLocalScale);
        SetInterectable();
    });
}

void ButtonAnimation::SetInterectable() {
    if (button) button->SetInteractable(true);
}

void ButtonAnimation::SetNonInterectable() {
    if (button) button->SetInteractable(false);
}

}  // namespace Gonflo
