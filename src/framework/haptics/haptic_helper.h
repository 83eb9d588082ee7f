#pragma once

#include "engine/platform/haptics.h"

namespace Gonflo {

/// The one door through which the game vibrates.
class HapticHelper {
public:
    /// The least real time between two throttled presets, in seconds.
    static constexpr float HapticCap = 0.15f;

    /// On at launch. While it is off nothing starts.
    static bool VibrationEnabled();
    static void SetVibrationEnabled(bool enabled);

    /// These four share one throttle; a request that comes too soon is dropped.
    static void Selection();
    static void LightImpact();
    static void MediumImpact();
    static void HeavyImpact();
    /// These three are never throttled.
    static void Success();
    static void Warning();
    static void Failure();
    /// Any preset, outside the throttle but still subject to the switch.
    static void PlayUnthrottled(Engine::HapticPreset preset);

    /// Whether a throttled preset would play now.
    static bool CanHaptic();
    /// The same test with an interval of only 0.04 s.
    static bool CanHapticLONG();

    static void StartContinuoisHaptic(float intensity, float sharpness, float duration);
    /// These two act on the haptic that is playing, whatever the switch says.
    static void UpdateContinuousHaptic(float intensity, float sharpness);
    static void StopContinuousHaptic();
};

}  // namespace Gonflo
