#include "frontend/widgets/buttons/press_feedback.h"

#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "framework/haptics/haptic_helper.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float ShrinkSeconds = 0.2f;
constexpr float RecoverSeconds = 0.3f;
constexpr float HeldScale = 0.9f;
constexpr float HoldSeconds = 0.1f;

}  // namespace

void Clicking::Start() {
    object.Require<Button>().clicked.Subscribe(*this, [this] {
        if (haveHaptic) HapticHelper::PlayUnthrottled(HapticPreset::Selection);
    });
}

void Clicking::OnPointerDown(const Pointer&) {
    Tweens::Scale(transform, scaleLess, ShrinkSeconds).SetEase(Ease::OutBack);
}

void Clicking::OnPointerUp(const Pointer&) {
    Tweens::Scale(transform, scale, RecoverSeconds).SetEase(Ease::OutBack);
}

void ButtonTween::SetTween() {
    tween.Kill();
    target->transform.SetLocalScale(startScale);
    tween = Tweens::Scale(target->transform, HeldScale, HoldSeconds).SetEase(Ease::InOutSine).Unscaled().KeepAlive();
    tween.Pause();
}

bool ButtonTween::Responds() const {
    return !button || button->Interactable();
}

void ButtonTween::OnPointerDown(const Pointer&) {
    if (!Responds()) return;
    if (!tween.IsAlive()) SetTween();
    tween.Restart();
}

void ButtonTween::OnPointerUp(const Pointer&) {
    if (Responds()) tween.PlayBackwards();
}

}  // namespace Gonflo
