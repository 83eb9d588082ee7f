#include "theme/widgets/button_tween.h"

#include "engine/tween/tweens.h"

using namespace Engine;

namespace Theme {

void ButtonTween::Awake() {
    if (!target) target = object;
    startScale = target->transform.LocalScale();
    SetTween();
}

void ButtonTween::OnEnable() {
    target->transform.SetLocalScale(startScale);
    SetTween();
}

void ButtonTween::SetTween() {
    KillTween();
    tween = Tweens::Scale(target->transform, SCALE, DURATION).SetEase(Ease::InOutSine).Unscaled().KeepAlive();
    tween.Pause();
}

void ButtonTween::KillTween() {
    tween.Kill();
    tween = {};
}

bool ButtonTween::Responds() const {
    return !useButtonInteractable || !button || button->IsUsable();
}

void ButtonTween::OnPointerDown(const Pointer&) {
    if (!Responds()) return;
    // Whatever killed every tween, on leaving a level for one, must not leave the button without its press.
    if (!tween.IsAlive()) SetTween();
    tween.Restart();
}

void ButtonTween::OnPointerUp(const Pointer&) {
    if (Responds() && tween.IsAlive()) tween.PlayBackwards();
}

}  // namespace Theme
