/*
 * Scales an object down while the pointer is on it and back on release, and gives haptic feedback
 * on the click itself.
 */
#include "frontend/widgets/buttons/press_feedback.h"

#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "framework/haptics/haptic_helper.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float ShrinkSeconds = 0.2f;
constexpr float RecoverSeconds = 0.3f;

}  // namespace

void Clicking::Start() {
    object.Require<Button>().clicked.Subscribe(*this, [this] {
        // The flag is read at each click, so it can be switched at any time.
        if (haveHaptic) HapticHelper::PlayUnthrottled(HapticPreset::Selection);
    });
}

void Clicking::OnPointerDown(const Pointer&) {
    Tweens::Scale(transform, scaleLess, ShrinkSeconds).SetEase(Ease::OutBack).Unscaled();
}

void Clicking::OnPointerUp(const Pointer&) {
    // Returns to a set scale, not to the one the object had before.
    Tweens::Scale(transform, scale, RecoverSeconds).SetEase(Ease::OutBack).Unscaled();
}

}  // namespace Gonflo
