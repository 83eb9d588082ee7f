/*
 * Pulses an object between its own scale and a fraction of it, 0.95 by default, with the menu
 * setting checked on both enabling and disabling.
 */
#include "frontend/widgets/buttons/button_scale_anim.h"

#include "engine/tween/tweens.h"
#include "frontend/screens/menu_manager_settings.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float BreathSeconds = 0.3f;

}  // namespace

void ButtonScaleAnim::OnEnable() {
    if (!MenuManagerSettings::Instance().animScaleButton) return;
    // Clears any running tween and restores the scale, so the breath starts from rest.
    OnDisable();
    Tweens::Scale(transform, defaultScale * scaleTo, BreathSeconds).SetLoops(Tween::Forever, LoopType::Yoyo);
}

void ButtonScaleAnim::OnDisable() {
    if (!MenuManagerSettings::Instance().animScaleButton) return;
    Tweens::Kill(transform);
    transform.SetLocalScale(defaultScale);
}

}  // namespace Gonflo
