/*
 * Each click flips the saved choice, then brings the marks and the haptics into line with it.
 * Waking applies the saved choice to the haptics, and Start to the marks.
 */
#include "framework/settings_grid/button_vibrate.h"

#include "engine/storage/prefs.h"
#include "framework/haptics/haptic_helper.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr std::string_view FirstRunKey = "vibrateFirstTimeInThisGame";

}  // namespace

void ButtonVibrate::OnClicked() {
    VibrationEnabled.Set(!VibrationEnabled.Get());
    SetVisibility();
    HapticHelper::SetVibrationEnabled(VibrationEnabled.Get());
}

void ButtonVibrate::SetVisibility() {
    for (Object* mark : {vibrateLeft.Get(), vibrateRight.Get()})
        if (mark) mark->SetActive(VibrationEnabled.Get());
}

void ButtonVibrate::Awake() {
    // Runs once per player: it overwrites even a choice already saved with off, and the key keeps
    // later wakes from resetting it.
    if (!Prefs::HasKey(FirstRunKey)) {
        VibrationEnabled.Set(false);
        Prefs::SetInt(FirstRunKey, 1);
        Prefs::Flush();
    }
    if (parent && !Haptics::IsSupported()) parent->Destroy();
    HapticHelper::SetVibrationEnabled(VibrationEnabled.Get());
}

void ButtonVibrate::Start() {
    SetVisibility();
    if (!Haptics::IsSupported()) object.Destroy();
}

}  // namespace Gonflo
