#include "progression/lives/life_energy_regen_module.h"

#include "engine/platform/clock.h"
#include "progression/lives/life_energy_controller.h"
#include "progression/packed_date_prefs.h"
#include "startup/config/ab_test_handler.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr const char* NEXT_LIFE_ENERGY_REGEN_TIME_KEY = "LifeEnergyRegenTime";

float SecondsPerLife() {
    return ABTestHandlerSO::Instance().lifeEnergy.regenTimeInMinutes * 60;
}

void SetDueIn(float seconds) {
    PackedDatePrefs::Set(NEXT_LIFE_ENERGY_REGEN_TIME_KEY, Clock::UtcNow().AddSeconds(seconds));
}

}  // namespace

float LifeEnergyRegenModule::NextRegenTimeInSeconds() const {
    return PackedDatePrefs::SecondsUntil(NEXT_LIFE_ENERGY_REGEN_TIME_KEY);
}

void LifeEnergyRegenModule::Initialize() {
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
    const float dueIn = NextRegenTimeInSeconds();
    // A clock set back must not put the next life further off than a whole period.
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
    Log::Info("Next Regen Time: {}", Clock::Now().AddSeconds(SecondsPerLife()).ToIso());
}

}  // namespace Gonflo
