/*
 * Loads the prize wheel's wedges from the rewards table, picks one by weight, and shows and pays
 * it. GetPrizeType is where a booster may turn into its fallback; Icon and Give both go through
 * it, so it depends on the player's progress at the moment of the call. Coins and jackpots go to
 * the currency manager and boosters to their own config, while a respin is left to the caller.
 */
#include "economy/rewards/wheel/wheel_prize.h"

#include "economy/boosters/boosters.h"
#include "economy/currency/currency_manager.h"
#include "economy/currency/icon_rewards_data.h"
#include "economy/rewards/daily/daily_rewards_table.h"
#include "theme/format.h"

using namespace Engine;

namespace Gonflo {
namespace {

using Type = SpinningWheelRewardType;

Type TypeFrom(const Json& name) {
    return name.OneOf<Type>({{"Coin", Type::Coin},
                             {"BoosterFreeze", Type::BoosterFreeze},
                             {"BoosterSteel", Type::BoosterSteel},
                             {"BoosterShrink", Type::BoosterShrink},
                             {"Jackpot", Type::Jackpot},
                             {"Respin", Type::Respin}});
}

bool IsCoins(Type type) {
    return type == Type::Coin || type == Type::Jackpot;
}

// Null for coins, jackpots, respins and `None`; callers use that to tell boosters from the rest.
GenericBoosterConfig* BoosterOf(Type type) {
    Boosters& boosters = Boosters::Instance();
    switch (type) {
        case Type::BoosterFreeze: return &boosters.freeze;
        case Type::BoosterSteel: return &boosters.steel;
        case Type::BoosterShrink: return &boosters.shrink;
        default: return nullptr;
    }
}

}  // namespace

std::vector<WheelPrize> WheelPrize::LoadAll() {
    const Json table = DailyRewardsTable("prizeWheel");
    std::vector<WheelPrize> prizes;
    for (const Json& entry : table.Items()) {
        entry.AllowOnly({"type", "amount", "probability", "icon", "fallback"});
        prizes.push_back({TypeFrom(entry["type"]), entry["amount"].As<int>(), entry["probability"].As<float>(),
                          Sprite(entry.Get<std::string>("icon", "")),
                          entry.Has("fallback") ? TypeFrom(entry["fallback"]) : Type::None});
    }
    return prizes;
}

// With weights 10, 30 and 60, a roll of 25 passes over 10 and stops at 40, which is index 1. The
// weights need not add up to any fixed total, but the roll must be drawn against their sum. An
// empty list or a roll above the sum gives -1.
int WheelPrize::IndexAt(std::span<const WheelPrize> prizes, float roll) {
    float sum = 0;
    for (int index = 0; index < std::ssize(prizes); ++index) {
        sum += prizes[index].probability;
        if (sum >= roll) return index;
    }
    return -1;
}

Type WheelPrize::GetPrizeType() const {
    const GenericBoosterConfig* booster = BoosterOf(type);
    // The fallback is returned as it is, without a check of its own level.
    return booster && fallbackType != Type::None && !booster->ReachedDisplayLevel() ? fallbackType : type;
}

Sprite WheelPrize::Icon() const {
    return icon ? icon : IconRewardsData::GetIconBySpinningWheelRewardType(GetPrizeType());
}

std::string WheelPrize::TextAs(Type shownType) const {
    return (IsCoins(shownType) ? "" : "x") + Kit::Number(amount);
}

void WheelPrize::Give(const TransactionInfo& info) const {
    const Type paidAs = GetPrizeType();
    // A respin matches neither branch and pays nothing here: the wheel's screen records it as an
    // owed spin.
    if (IsCoins(paidAs))
        CurrencyManager::Instance()->AddCoins(amount, info);
    else if (GenericBoosterConfig* booster = BoosterOf(paidAs))
        booster->Add(amount, info);
}

}  // namespace Gonflo
