/*
 * Passes vibration requests to the platform, subject to a player switch and, for the light
 * presets, a minimum gap in real time. The switch and the time of the last throttled preset sit in
 * one shared HapticState.
 */
#include "framework/haptics/haptic_helper.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float ShortCap = 0.04f;

struct HapticState {
    bool vibrationEnabled = true;
    double lastHaptic = 0;
};

bool HasPassed(float seconds) {
    // Subtracts as double and narrows only the small difference, which keeps fractions of a second
    // exact enough after a long run.
    return float(Time::RealNow() - Use<HapticState>().lastHaptic) >= seconds;
}

void PlayThrottled(HapticPreset preset) {
    if (!HapticHelper::VibrationEnabled() || !HapticHelper::CanHaptic()) return;
    // Stamped only when a preset plays, so dropped requests do not prolong the wait: after one at
    // 1.00 s, a request at 1.10 s is dropped and one at 1.16 s plays.
    Use<HapticState>().lastHaptic = Time::RealNow();
    Haptics::Play(preset);
}

}  // namespace

bool HapticHelper::VibrationEnabled() {
    return Use<HapticState>().vibrationEnabled;
}

void HapticHelper::SetVibrationEnabled(bool enabled) {
    Use<HapticState>().vibrationEnabled = enabled;
}

void HapticHelper::Selection() {
    PlayThrottled(HapticPreset::Selection);
}

void HapticHelper::LightImpact() {
    PlayThrottled(HapticPreset::LightImpact);
}

void HapticHelper::MediumImpact() {
    PlayThrottled(HapticPreset::MediumImpact);
}

void HapticHelper::HeavyImpact() {
    PlayThrottled(HapticPreset::HeavyImpact);
}

void HapticHelper::Success() {
    PlayUnthrottled(HapticPreset::Success);
}

void HapticHelper::Warning() {
    PlayUnthrottled(HapticPreset::Warning);
}

void HapticHelper::Failure() {
    PlayUnthrottled(HapticPreset::Failure);
}

void HapticHelper::PlayUnthrottled(HapticPreset preset) {
    // Leaves the time stamp alone, so a Success does not hold back the impact that follows it.
    if (VibrationEnabled()) Haptics::Play(preset);
}

bool HapticHelper::CanHaptic() {
    return HasPassed(HapticCap);
}

bool HapticHelper::CanHapticLONG() {
    return HasPassed(ShortCap);
}

void HapticHelper::StartContinuoisHaptic(float intensity, float sharpness, float duration) {
    if (!VibrationEnabled()) return;
    // Where constant haptics are not supported, a single preset stands in, and intensity,
    // sharpness and duration have no effect.
    if (Haptics::IsSupported())
        Haptics::StartConstant(intensity, sharpness, duration);
    else
        Haptics::Play(HapticPreset::Failure);
}

void HapticHelper::UpdateContinuousHaptic(float intensity, float sharpness) {
    Haptics::UpdateConstant(intensity, sharpness);
}

void HapticHelper::StopContinuousHaptic() {
    Haptics::Stop();
}

}  // namespace Gonflo
