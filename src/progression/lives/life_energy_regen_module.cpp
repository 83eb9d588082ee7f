#include "progression/lives/life_energy_regen_module.h"

#include "engine/platform/clock.h"
#include "progression/lives/life_energy_controller.h"
#include "progression/packed_date_prefs.h"
#include "startup/config/ab_test_handler.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr const char* NEXT_LIFE_ENERGY_REGEN_TIME_KEY = "LifeEnergyRegenTime";
/// The latest time seen, saved only once a clock behind it was seen: a relaunch must not count that time again.
constexpr const char* LATEST_TIME_KEY = "LifeEnergyLatestTime";

float SecondsPerLife() {
    return ABTestHandlerSO::Instance().lifeEnergy.regenTimeInMinutes * 60;
}

}  // namespace

DateTime LifeEnergyRegenModule::Now() {
    const DateTime now = Clock::UtcNow();
    if (now >= latestSeen) return latestSeen = now;
    // A second's slack spares the store a write for the jitter of a clock that is kept right.
    if (PackedDatePrefs::Get(LATEST_TIME_KEY) != latestSeen && (latestSeen - now).TotalSeconds() > 1)
        PackedDatePrefs::Set(LATEST_TIME_KEY, latestSeen);
    return latestSeen;
}

void LifeEnergyRegenModule::SetDueIn(float seconds) {
    PackedDatePrefs::Set(NEXT_LIFE_ENERGY_REGEN_TIME_KEY, Now().AddSeconds(seconds));
}

float LifeEnergyRegenModule::NextRegenTimeInSeconds() const {
    const DateTime due = PackedDatePrefs::Get(NEXT_LIFE_ENERGY_REGEN_TIME_KEY).value_or(DateTime());
    return float((due - std::max(Clock::UtcNow(), latestSeen)).TotalSeconds());
}

void LifeEnergyRegenModule::Initialize() {
    // The timer was set at most a period before it falls due, and that time was seen by an earlier run, however the
    // clock stands now.
    latestSeen = PackedDatePrefs::Get(LATEST_TIME_KEY).value_or(DateTime());
    if (const auto due = PackedDatePrefs::Get(NEXT_LIFE_ENERGY_REGEN_TIME_KEY))
        latestSeen = std::max(latestSeen, due->AddSeconds(-SecondsPerLife()));
    Now();
    SetDueIn(std::max(std::min(RegenOffline(NextRegenTimeInSeconds()), SecondsPerLife()), 0.f));
}

float LifeEnergyRegenModule::RegenOffline(float nextRegenTimeInSeconds) {
    while (nextRegenTimeInSeconds <= 0 && !lives.HasMaxLife()) {
        lives.AddLife();
        if (!lives.HasMaxLife()) nextRegenTimeInSeconds += SecondsPerLife();
    }
    return nextRegenTimeInSeconds;
}

void LifeEnergyRegenModule::UpdateRegen() {
    Now();
    const float dueIn = NextRegenTimeInSeconds();
    // A saved game from elsewhere must not put the next life further off than a whole period.
    if (dueIn > SecondsPerLife()) SetDueIn(SecondsPerLife());
    if (!lives.HasMaxLife() && dueIn <= 0) RegenLife();
}

void LifeEnergyRegenModule::RegenLife() {
    lives.AddLife();
    lives.HasMaxLife() ? SetDueIn(0) : SetNextRegenTime();
    onRegenLife.Raise();
}

void LifeEnergyRegenModule::SetNextRegenTime() {
    SetDueIn(SecondsPerLife());
    Log::Info("Next Regen Time: {}", Clock::Now().AddSeconds(NextRegenTimeInSeconds()).ToIso());
}

}  // namespace Gonflo
