/*
 * Pays the coins of two rewards through one `Grant`: the publisher picks the amount of the
 * app-open one, `RewardFor` that of the back-online one.
 */
#include "startup/ads/comeback_rewards.h"

#include "economy/currency/currency_manager.h"
#include "economy/currency/old_generic_reward_animator.h"
#include "framework/haptics/haptic_helper.h"
#include "publisher/publisher.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float BackOnlineShare = 0.05f;
constexpr float LeastBackOnlineCoins = 100;
constexpr int CoinsFlown = 10;

void Grant(int amount) {
    HapticHelper::MediumImpact();
    CurrencyManager::Instance()->AddCoins(amount, {TransactionPlacement::back_online});
    OldGenericRewardAnimator::AnimateCurrency({.qty = amount, .steps = CoinsFlown});
}

}  // namespace

void AppOpenReward::Awake() {
    object.MakePersistent();
    Publisher::Instance().RegisterAppOpenReward(*this, CurrencyManager::Coins, Grant);
}

int OfflineRewardManager::RewardFor(int balance) {
    // A share of the balance with a floor, fractions dropped: 5010 coins give 250, while 1000
    // would give 50 and so get 100.
    return TruncateToInt(std::max(float(balance) * BackOnlineShare, LeastBackOnlineCoins));
}

void OfflineRewardManager::BackOnlineReward() {
    Grant(RewardFor(CurrencyManager::Coins()));
}

}  // namespace Gonflo
