#include "progression/lives/life_energy_god_mode_module.h"

#include "engine/core/time/time.h"
#include "engine/platform/clock.h"
#include "progression/packed_date_prefs.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr const char* GOD_MODE_LIFE_ENERGY_TIME_KEY = "GodModeLifeEnergyTime";
constexpr float LastSeconds = 3;

}  // namespace

float LifeEnergyGodModeModule::LeftGodModeTimeInSeconds() const {
    return PackedDatePrefs::SecondsUntil(GOD_MODE_LIFE_ENERGY_TIME_KEY);
}

void LifeEnergyGodModeModule::Initialize() {
    const float left = LeftGodModeTimeInSeconds();
    if (left <= 0) return;
    leftGodModeTimeInSeconds = left;
    onGodModeStarted.Raise();
}

void LifeEnergyGodModeModule::UpdateGodMode() {
    if (!IsCountingDown()) return;
    leftGodModeTimeInSeconds -= Time::Delta();
    // At exactly 0 the countdown would stop without ever saying so.
    if (leftGodModeTimeInSeconds <= 0) End();
}

// The background runs no frame, so the countdown would show a period that the wall clock has already ended, while
// lives are charged again.
void LifeEnergyGodModeModule::Resume() {
    if (!IsCountingDown()) return;
    leftGodModeTimeInSeconds = std::min(leftGodModeTimeInSeconds, LeftGodModeTimeInSeconds());
    if (leftGodModeTimeInSeconds <= 0) End();
}

void LifeEnergyGodModeModule::AddTime(float additionalTimeInMinutes) {
    EndIn(std::max(LeftGodModeTimeInSeconds(), 0.f) + additionalTimeInMinutes * 60);
}

void LifeEnergyGodModeModule::ResetTimer() {
    EndIn(LastSeconds);
}

void LifeEnergyGodModeModule::EndIn(float seconds) {
    PackedDatePrefs::Set(GOD_MODE_LIFE_ENERGY_TIME_KEY, Clock::UtcNow().AddSeconds(seconds));
    leftGodModeTimeInSeconds = LeftGodModeTimeInSeconds();
    onGodModeStarted.Raise();
}

void LifeEnergyGodModeModule::End() {
    leftGodModeTimeInSeconds = 0;
    onGodModeEnded.Raise();
}

}  // namespace Gonflo
