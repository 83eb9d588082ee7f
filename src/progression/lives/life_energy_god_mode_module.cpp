#include "progression/lives/life_energy_god_mode_module.h"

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
    isRunning = IsGodModeActive();
    if (isRunning) onGodModeStarted.Raise();
}

void LifeEnergyGodModeModule::UpdateGodMode() {
    if (!isRunning || IsGodModeActive()) return;
    isRunning = false;
    onGodModeEnded.Raise();
}

void LifeEnergyGodModeModule::AddTime(float additionalTimeInMinutes) {
    EndIn(std::max(LeftGodModeTimeInSeconds(), 0.f) + additionalTimeInMinutes * 60);
}

void LifeEnergyGodModeModule::ResetTimer() {
    EndIn(LastSeconds);
}

void LifeEnergyGodModeModule::EndIn(float seconds) {
    PackedDatePrefs::Set(GOD_MODE_LIFE_ENERGY_TIME_KEY, Clock::UtcNow().AddSeconds(seconds));
    isRunning = true;
    onGodModeStarted.Raise();
}

}  // namespace Gonflo
