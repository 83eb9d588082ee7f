/*
 * Ties an icon and a count to the function that pays that kind of reward, so callers can show and
 * claim coins, skip tickets and boosters alike. `FromJson` picks the factory by name. Building a
 * reward pays nothing; the stored count goes to the bound function when `Claim` is called.
 */
#include "economy/rewards/calendar/reward_data.h"

#include "economy/boosters/boosters.h"
#include "economy/currency/currency_manager.h"
#include "economy/currency/icon_rewards_data.h"
#include "economy/currency/old_generic_reward_animator.h"
#include "engine/core/json.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr int MostIconsFlown = 25;

}  // namespace

RewardData RewardData::CoinReward(int count) {
    return {IconRewardsData::GetIconByType(InventoryTypes::EInventoryType::Coin), count,
            [](int amount) { CurrencyManager::Instance()->AddCoins(amount, TransactionInfo::Null); }};
}

RewardData RewardData::SkipItReward(int count) {
    return {IconRewardsData::GetIconByType(InventoryTypes::EInventoryType::SkipIt), count,
            [](int amount) { CurrencyManager::Instance()->AddSkipIt(amount, TransactionInfo::Null); }};
}

RewardData RewardData::BoosterReward(GenericBoosterConfig& booster, int count) {
    return {booster.icon, count, [config = Ref(booster)](int amount) { config->Add(amount, TransactionInfo::Null); }};
}

void RewardData::Animate() const {
    // Caps the show and not the payment: 300 coins send 25 icons, while `Claim` still pays 300. A
    // negative count sends none.
    const int icons = std::clamp(count, 0, MostIconsFlown);
    OldGenericRewardAnimator::AnimateCurrency({.qty = icons, .steps = icons, .icon = texture});
}

RewardData RewardData::FromJson(const Json& entry) {
    entry.AllowOnly({"reward", "count"});
    const auto reward = entry["reward"].As<std::string>();
    const int count = entry["count"].As<int>();
    if (reward == "coins") return CoinReward(count);
    if (reward == "skipIt") return SkipItReward(count);
    for (GenericBoosterConfig* booster : Boosters::Instance().All())
        if (booster->id == reward) return BoosterReward(*booster, count);
    // Reached when no booster has the id either. `Fail` must not return, since no reward follows
    // it.
    entry["reward"].Fail("unknown reward \"" + reward + "\"");
}

}  // namespace Gonflo
