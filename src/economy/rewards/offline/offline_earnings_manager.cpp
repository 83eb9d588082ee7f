#include "economy/rewards/offline/offline_earnings_manager.h"

#include <charconv>

#include "economy/upgrades/upgrades.h"
#include "engine/platform/clock.h"
#include "engine/storage/prefs.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr TimeSpan LeastTimeAway(0, 1, 0, 0);
constexpr float MostPaidHours = 6;

}  // namespace

void OfflineEarningsManager::Awake() {
    const std::string saved = Prefs::GetString(LAST_COLLECT);
    std::int64_t packed = 0;
    const auto [stop, error] = std::from_chars(saved.data(), saved.data() + saved.size(), packed);
    if (error != std::errc() || stop != saved.data() + saved.size()) return RestartClock();
    lastCollect = DateTime::FromBinary(packed);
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
