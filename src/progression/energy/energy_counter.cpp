#include "progression/energy/energy_counter.h"

#include "engine/platform/clock.h"
#include "engine/storage/prefs.h"
#include "framework/events/game_events.h"
#include "gameplay/flow/score/current_level.h"
#include "progression/packed_date_prefs.h"
#include "startup/config/ab_test_handler.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr const char* CurrentEnergyKey = "CurrentEnergy";
constexpr const char* LastCloseTimeKey = "LastCloseTime";
constexpr const char* NextEnergyKey = "LastEnergyTime";
constexpr float TickSeconds = 1;

const Energy& Config() {
    return ABTestHandlerSO::Instance().energy;
}

float Period() {
    return Config().timeToRegenOne > 0 ? Config().timeToRegenOne : TickSeconds;
}

}  // namespace

bool EnergyCounter::IsEnabled() {
    return Config().ACTIVATED();
}

bool EnergyCounter::IsActive() {
    return IsEnabled() && CurrentLevel::Get() >= Config().enableFromLevel;
}

bool EnergyCounter::IsFull() const {
    return currentEnergy >= Config().maxEnergy;
}

void EnergyCounter::OnFreshStart() {
    SetCurrentEnergy(std::max(Prefs::GetInt(CurrentEnergyKey, Config().maxEnergy), 0));
    nextEnergy = std::min(Period(), Prefs::GetFloat(NextEnergyKey, Period()));
    const DateTime now = Clock::UtcNow();
    const DateTime lastClose = PackedDatePrefs::Get(LastCloseTimeKey).value_or(now);
    Credit((now - lastClose).TotalSeconds());
    // Time that was counted before a clock was set back is not counted again when it comes forward.
    lastTime = std::max(now, lastClose);
}

void EnergyCounter::Update() {
    if (IsEnabled()) UpdateFrame();
}

void EnergyCounter::UpdateFrame() {
    const DateTime now = Clock::UtcNow();
    if (IsFull()) {
        // Time spent full must not pay back the next spend, nor may a clock set back meanwhile.
        lastTime = std::max(lastTime, now);
        return;
    }
    const double elapsed = (now - lastTime).TotalSeconds();
    // A clock set back stalls the countdown until it passes the latest time seen again.
    if (elapsed < TickSeconds) return;
    lastTime = now;
    Credit(elapsed);
    if (nextEnergy >= 0) return;
    nextEnergy = Period();
    if (!IsFull()) SetCurrentEnergy(currentEnergy + 1);
}

void EnergyCounter::Credit(double seconds) {
    // Time that runs backwards neither takes energy away nor brings the next unit nearer.
    if (seconds <= 0) return;
    const double periods = std::floor(seconds / Period());
    nextEnergy -= float(seconds - periods * Period());
    const int ceiling = std::max(Config().maxEnergy, currentEnergy);
    SetCurrentEnergy(Clamp(SaturatingAdd(currentEnergy, FloorToInt(periods)), currentEnergy, ceiling));
}

bool EnergyCounter::UseEnergy(int amount) {
    if (currentEnergy < amount) return false;
    if (amount <= 0) return true;
    if (currentEnergy == Config().maxEnergy) nextEnergy = Period();
    SetCurrentEnergy(currentEnergy - amount);
    return true;
}

void EnergyCounter::GainEnergy(int amount, bool resetNextEnergyTimer) {
    GainEnergyUnflushed(amount, resetNextEnergyTimer);
    Prefs::Flush();
}

void EnergyCounter::GainEnergyUnflushed(int amount, bool resetNextEnergyTimer) {
    if (resetNextEnergyTimer) nextEnergy = Period();
    SetCurrentEnergy(SaturatingAdd(currentEnergy, std::max(amount, 0)));
    // What was paid for, in coins or a video, must outlive a kill.
    Record();
}

void EnergyCounter::SetCurrentEnergy(int amount) {
    currentEnergy = amount;
    Framework::Events().onCurrentEnergyUpdated.Raise();
}

void EnergyCounter::Record() {
    if (!IsEnabled()) return;
    // On the way back from the background, the time away would otherwise be saved as counted.
    UpdateFrame();
    Prefs::SetInt(CurrentEnergyKey, currentEnergy);
    PackedDatePrefs::Set(LastCloseTimeKey, std::max(Clock::UtcNow(), lastTime));
    Prefs::SetFloat(NextEnergyKey, nextEnergy);
}

void EnergyCounter::Save() {
    Record();
    if (IsEnabled()) Prefs::Flush();
}

}  // namespace Gonflo
