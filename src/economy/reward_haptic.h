#pragma once

#include "framework/haptics/haptic_helper.h"
#include "startup/config/global_variables.h"

namespace Gonflo {

/// The vibration that goes with a purchase or a reward.
inline void PlayRewardHaptic() {
    if (GlobalVariables::Instance().gameConfig.add_juiciness)
        HapticHelper::MediumImpact();
    else
        HapticHelper::LightImpact();
}

}  // namespace Gonflo
