#pragma once

#include "framework/haptics/haptic_helper.h"
#include "startup/config/juiciness.h"

namespace Gonflo {

/// The vibration that goes with a purchase or a reward.
inline void PlayRewardHaptic() {
    if (IsJuicy())
        HapticHelper::MediumImpact();
    else
        HapticHelper::LightImpact();
}

}  // namespace Gonflo
