/*
 * Reads weighted reward entries from JSON, binds each to what it can give now, draws one by weight
 * and pays it out. Setup chooses a binding by type, and each route ends in Bind, which sets
 * target, picture, amount and whether the entry may be drawn. An entry that has not been through
 * Setup is skipped by every draw. GiveReward follows the bound target and not the type, so any
 * entry bound as coins pays coins.
 */
#include "economy/rewards/daily/daily_reward_reward_info.h"

#include "economy/boosters/boosters.h"
#include "economy/currency/currency_manager.h"
#include "economy/shop/shop.h"
#include "economy/upgrades/upgrades.h"
#include "engine/core/json.h"
#include "engine/core/math/random.h"
#include "engine/core/time/time.h"

using namespace Engine;

namespace Gonflo {
namespace {

/// The last two shapes are never given away.
constexpr int FewestLockedShapes = 3;

}  // namespace

DailyRewardRewardInfo DailyRewardRewardInfo::FromJson(const Json& entry) {
    using enum REWARD_TYPE;
    entry.AllowOnly({"type", "amount", "weight", "icon"});
    DailyRewardRewardInfo info;
    info.type = entry["type"].OneOf<REWARD_TYPE>({{"GOLD", GOLD},
                                                  {"SKIN", SKIN},
                                                  {"INCREMENTAL_MOVES", INCREMENTAL_MOVES},
                                                  {"INCREMENTAL_SPEED", INCREMENTAL_SPEED},
                                                  {"INCREMENTAL_EARNINGS", INCREMENTAL_EARNINGS},
                                                  {"BOOSTER_FREEZE", BOOSTER_FREEZE},
                                                  {"BOOSTER_STEEL", BOOSTER_STEEL},
                                                  {"BOOSTER_SHRINK", BOOSTER_SHRINK},
                                                  {"SURVIVAL_TICKET", SURVIVAL_TICKET}});
    entry.ReadInto("amount", info.defaultAmount);
    entry.ReadInto("weight", info.weight);
    info.defaultSprite = Engine::Sprite(entry.Get("icon", info.defaultSprite.Name()));
    return info;
}

std::vector<DailyRewardRewardInfo> DailyRewardRewardInfo::ListFromJson(const Json& entries) {
    std::vector<DailyRewardRewardInfo> list;
    for (const Json& entry : entries.Items()) list.push_back(FromJson(entry));
    return list;
}

std::optional<int> DailyRewardRewardInfo::Draw(std::span<const DailyRewardRewardInfo> entries) {
    float total = 0;
    // Sums just the entries that PickAt will walk, so that the roll and the walk cover the same
    // range.
    for (const DailyRewardRewardInfo& entry : entries)
        if (entry.canBeLoot) total += entry.weight;
    // The seed comes from the time alone: draws at the same reading start from the same seed and,
    // with equal totals, make the same roll.
    Random::Shared().Seed(RoundToInt(Time::Now() * 1000));
    // Float rounding in the subtractions can leave a roll just past the last entry, so callers
    // must handle an empty result even when something is lootable.
    return PickAt(entries, Random::Shared().Range(0.f, total));
}

std::optional<int> DailyRewardRewardInfo::PickAt(std::span<const DailyRewardRewardInfo> entries, float roll) {
    for (int index = 0; index < std::ssize(entries); ++index) {
        if (!entries[index].canBeLoot) continue;
        // With weights 30, 50 and 20, a roll of 45 misses the first, drops to 15 and lands on
        // index 1. A roll of exactly 30 still takes index 0. Skipped entries keep their place, so
        // the index is valid in the whole list.
        if (roll <= entries[index].weight) return index;
        roll -= entries[index].weight;
    }
    return std::nullopt;
}

std::optional<int> DailyRewardRewardInfo::FirstLootable(std::span<const DailyRewardRewardInfo> entries) {
    for (int index = 0; index < std::ssize(entries); ++index)
        if (entries[index].canBeLoot) return index;
    return std::nullopt;
}

void DailyRewardRewardInfo::Setup() {
    switch (type) {
        using enum REWARD_TYPE;
        case GOLD: return SetupAsCoins();
        case SKIN: return SetupSkin();
        case INCREMENTAL_MOVES: return Setup(Upgrades::Instance().Moves());
        case INCREMENTAL_SPEED: return Setup(Upgrades::Instance().Speed());
        case INCREMENTAL_EARNINGS: return Setup(Upgrades::Instance().Earnings());
        case BOOSTER_FREEZE: return Setup(Boosters::Instance().freeze);
        case BOOSTER_STEEL: return Setup(Boosters::Instance().steel);
        case BOOSTER_SHRINK: return Setup(Boosters::Instance().shrink);
        case SURVIVAL_TICKET: return Setup(Boosters::Instance().survivalTicket);
    }
}

void DailyRewardRewardInfo::SetupAsCoins() {
    // The empty target is what sends GiveReward to its last branch, the coins.
    Bind({}, defaultSprite, defaultAmount, true);
}

void DailyRewardRewardInfo::SetupSkin() {
    const std::vector<Item*> locked = Shop::GetLockedItems(Shop::Shapes);
    // With three shapes locked the first is on offer; with two or fewer the entry keeps its
    // default picture and cannot be drawn.
    if (std::ssize(locked) < FewestLockedShapes) return Bind({}, defaultSprite, 1, false);
    Bind(locked.front(), locked.front()->Icon(), 1, true);
}

void DailyRewardRewardInfo::Setup(IncrementalConfig& upgrade) {
    // An upgrade is one level at a time, so the configured amount is ignored, and one at its last
    // level is not on offer.
    Bind(&upgrade, upgrade.icon, 1, !upgrade.IsAtLastLevel());
}

void DailyRewardRewardInfo::Setup(GenericBoosterConfig& booster) {
    Bind(&booster, booster.icon, defaultAmount, booster.ReachedDisplayLevel());
}

void DailyRewardRewardInfo::Bind(Target newTarget, Engine::Sprite newSprite, int newAmount, bool isOnOffer) {
    target = newTarget;
    sprite = std::move(newSprite);
    amount = newAmount;
    // A weight of 0 must be kept out here, since a roll of 0 would pass the test in PickAt and
    // pick it. A negative one would shrink the total.
    canBeLoot = isOnOffer && weight > 0;
}

void DailyRewardRewardInfo::GiveReward(const TransactionInfo& info) const {
    if (const auto* upgrade = std::get_if<IncrementalConfig*>(&target))
        (*upgrade)->Upgrade();
    else if (const auto* booster = std::get_if<GenericBoosterConfig*>(&target))
        (*booster)->Add(amount, info);
    else if (const auto* skin = std::get_if<Item*>(&target))
        Shop::UnlockItem(**skin, true, true);
    else
        CurrencyManager::Instance()->AddCoins(amount, info);
}

}  // namespace Gonflo
