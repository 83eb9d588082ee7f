#include "progression/lives/life_energy_god_mode_module.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time/time.h"
#include "engine/platform/clock.h"
#include "engine/storage/prefs.h"
#include "framework/utility/time/timer_utils.h"
#include "progression/packed_date_prefs.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr const char* GOD_MODE_LIFE_ENERGY_TIME_KEY = "GodModeLifeEnergyTime";
/// When the period was last started or lengthened: its end less this is the most it was ever set to.
constexpr const char* GOD_MODE_START_TIME_KEY = "GodModeLifeEnergyStartTime";
/// What was left of the period when it was last counted down: a relaunch on a clock set back gives no more.
constexpr const char* GOD_MODE_LEFT_KEY = "GodModeLifeEnergyLeft";
constexpr float LastSeconds = 3;

}  // namespace

float LifeEnergyGodModeModule::LeftGodModeTimeInSeconds() const {
    return PackedDatePrefs::SecondsUntil(GOD_MODE_LIFE_ENERGY_TIME_KEY);
}

// The countdown in game time would run on behind a paused time scale or through the background, while the wall clock
// has already ended the period.
float LifeEnergyGodModeModule::SecondsLeft() const {
    return std::max(std::min(leftGodModeTimeInSeconds, LeftGodModeTimeInSeconds()), 0.f);
}

void LifeEnergyGodModeModule::Initialize() {
    const std::optional<DateTime> end = PackedDatePrefs::Get(GOD_MODE_LIFE_ENERGY_TIME_KEY);
    const std::optional<DateTime> start = PackedDatePrefs::Get(GOD_MODE_START_TIME_KEY);
    // A period saved before its start was kept is taken as it stands.
    const double span = end && start ? (*end - *start).TotalSeconds() : LeftGodModeTimeInSeconds();
    float left = float(TimerUtils::SecondsWithinSpan(LeftGodModeTimeInSeconds(), span));
    if (Prefs::HasKey(GOD_MODE_LEFT_KEY)) left = std::min(left, Prefs::GetFloat(GOD_MODE_LEFT_KEY));
    if (left <= 0) return;
    leftGodModeTimeInSeconds = left;
    onGodModeStarted.Raise();
}

void LifeEnergyGodModeModule::UpdateGodMode() {
    if (leftGodModeTimeInSeconds <= 0) return;
    const float before = leftGodModeTimeInSeconds;
    leftGodModeTimeInSeconds = std::min(leftGodModeTimeInSeconds - Time::Delta(), LeftGodModeTimeInSeconds());
    // Once a second is enough: a relaunch can give back no more than that second.
    if (std::ceil(leftGodModeTimeInSeconds) != std::ceil(before)) SaveLeft();
    // At exactly 0 the countdown would stop without ever saying so.
    if (leftGodModeTimeInSeconds <= 0) End();
}

void LifeEnergyGodModeModule::AddTime(float additionalTimeInMinutes) {
    EndIn(SecondsLeft() + additionalTimeInMinutes * 60);
}

void LifeEnergyGodModeModule::ResetTimer() {
    EndIn(LastSeconds);
}

void LifeEnergyGodModeModule::EndIn(float seconds) {
    const DateTime now = Clock::UtcNow();
    PackedDatePrefs::Set(GOD_MODE_START_TIME_KEY, now);
    PackedDatePrefs::Set(GOD_MODE_LIFE_ENERGY_TIME_KEY, now.AddSeconds(seconds));
    leftGodModeTimeInSeconds = seconds;
    SaveLeft();
    onGodModeStarted.Raise();
}

void LifeEnergyGodModeModule::SaveLeft() const {
    Prefs::SetFloat(GOD_MODE_LEFT_KEY, std::max(leftGodModeTimeInSeconds, 0.f));
}

void LifeEnergyGodModeModule::End() {
    leftGodModeTimeInSeconds = 0;
    SaveLeft();
    onGodModeEnded.Raise();
}

}  // namespace Gonflo
