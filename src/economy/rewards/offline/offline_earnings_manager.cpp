/*
 * Turns the time since a stored moment into coins. The moment is read on waking and replaced at
 * each collection.
 */
#include "economy/rewards/offline/offline_earnings_manager.h"

#include "economy/upgrades/upgrades.h"
#include "engine/platform/clock.h"
#include "engine/storage/prefs.h"
#include "framework/utility/text/parse_whole.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float MostPaidHours = 6;

}  // namespace

void OfflineEarningsManager::Awake() {
    const auto packed = Framework::ParseWhole<std::int64_t>(Prefs::GetString(LAST_COLLECT));
    // A missing or unreadable value starts the count now, so a first run has earned nothing yet.
    if (!packed) return RestartClock();
    lastCollect = DateTime::FromBinary(*packed);
}

void OfflineEarningsManager::RestartClock() {
    lastCollect = Clock::Now();
    Prefs::SetString(LAST_COLLECT, std::to_string(lastCollect.ToBinary()));
}

TimeSpan OfflineEarningsManager::TimeAway() const {
    return Clock::UtcNow() - lastCollect.ToUniversalTime();
}

bool OfflineEarningsManager::CanShowPopup() const {
    return canCollect && CoinsPerHours() > 0 && TimeAway() >= LeastTimeAway;
}

TimeSpan OfflineEarningsManager::NextCollect() const {
    return LeastTimeAway - TimeAway();
}

int OfflineEarningsManager::CurrentCoinsEarned() const {
    // At level 4, 2.5 hours give 10 coins and 9 hours give 24, the most. A clock set back gives 0,
    // not a debt.
    return RoundToInt(Clamp(float(TimeAway().TotalHours()), 0, MostPaidHours) * float(CoinsPerHours()));
}

int OfflineEarningsManager::CoinsPerHours() {
    return Upgrades::Instance().Earnings().CurrentLevel();
}

void OfflineEarningsManager::DoCollect() {
    canCollect = false;
    RestartClock();
}

}  // namespace Gonflo
