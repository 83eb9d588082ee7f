/*
 * Loads the list of missions from a JSON table and answers what each one counts, says and pays.
 * One table ties a mission's name in the JSON to its statistic and its wording; loading turns the
 * row's position into the enum value, and the methods index the same table with that value. Rows
 * and enum values must therefore be added, moved or removed together.
 */
#include "progression/missions/missions_data.h"

#include <fmt/format.h>

#include "economy/upgrades/upgrades.h"
#include "engine/core/json.h"
#include "engine/storage/resources.h"
#include "startup/telemetry/game_global_stats.h"

using namespace Engine;

namespace Gonflo {
namespace {

struct MissionKind {
    std::string_view name;
    // A pointer to a member: it names which statistic to read, not a value, so it can stand in a
    // constant table.
    int GameGlobalStats::*counter;
    // {0} is the progress and {1} the goal, in the order that `Describe` passes them.
    const char* text;
};

/// In the order of `MissionType`.
constexpr MissionKind Kinds[] = {
    {"KILL_ENEMY", &GameGlobalStats::enemyKilled, "Kill {0}/{1} Enemies"},
    {"BRICK_LOCK", &GameGlobalStats::lockBroke, "Break {0}/{1} Locks"},
    {"USE_STEEL", &GameGlobalStats::steelBooster, "Use SHIELD booster {0}/{1} times"},
    {"USE_FREEZE", &GameGlobalStats::freezeBooster, "Use FREEZE booster {0}/{1} times"},
    {"USE_SHRINK", &GameGlobalStats::shrinkBooster, "Use SHRINK booster {0}/{1} times"},
    {"UPGRADE_MOVES", &GameGlobalStats::movesUpgraded, "Upgrade your MOVES {0}/{1} times"},
    {"UPGRADE_SPEED", &GameGlobalStats::speedUpgraded, "Upgrade your SPEED {0}/{1} times"},
    {"UPGRADE_EARNINGS", &GameGlobalStats::earningsUpgarded, "Upgrade your EARNINGS {0}/{1} times"},
    {"PASS_LEVEL", &GameGlobalStats::levelPassed, "Pass {0}/{1} Levels"},
    {"EXPLOID_BALLOON", &GameGlobalStats::balloonExploided, "Exploid {0}/{1} Balloons"},
    {"USE_X2_INFLATION", &GameGlobalStats::x2InfaltionBooster, "Use X2 Inflation {0}/{1} times"},
    {"WATCH_RV", &GameGlobalStats::rvWatched, "Watch {0}/{1} Rewarded videos"},
    {"GAIN_COINS", &GameGlobalStats::coinsGained, "Gain {0}/{1} Earning Coins"},
    {"USE_SPINWHEEL", &GameGlobalStats::spinWheelUsed, "Spin Lucky Wheel {0}/{1} times"},
    {"SPEND_COINS", &GameGlobalStats::coinsSpend, "Spend {0}/{1} Coins"},
};

/// In the order of `Mission::RewardType`.
constexpr const char* RewardSprites[] = {"icons/coins", "icons/freeze", "icons/steel", "icons/shrink"};

// The row's index becomes the type: "USE_STEEL" is the third row and gives 2. This relies on
// `Fail` not returning, since an unknown name would otherwise yield an index one past the last
// row.
MissionType ReadType(const Json& name) {
    const auto* kind = std::ranges::find(Kinds, name.As<std::string>(), &MissionKind::name);
    if (kind == std::end(Kinds)) name.Fail("unknown mission type");
    return MissionType(kind - Kinds);
}

// Matched by name, so the enum's order does not matter here, though it does for the sprites above.
Mission::RewardType ReadReward(const Json& name) {
    using enum Mission::RewardType;
    return name.OneOf<Mission::RewardType>({{"COINS", COINS},
                                            {"BOOSTER_FREEZE", BOOSTER_FREEZE},
                                            {"BOOSTER_STEEL", BOOSTER_STEEL},
                                            {"BOOSTER_SHRINK", BOOSTER_SHRINK}});
}

}  // namespace

int Mission::GetStat() const {
    // The row's `counter` is looked up first and then applied to the statistics, so the figure is
    // the current one at each call.
    return GameGlobalStats::Data().*Kinds[int(type)].counter;
}

// An upgrade at its last level can go no further, so a mission that asks for more of it could not
// be finished. The other kinds have no such ceiling here.
bool Mission::IsOutgrown() const {
    switch (type) {
        case MissionType::UPGRADE_MOVES: return Upgrades::Instance().Moves().IsAtLastLevel();
        case MissionType::UPGRADE_SPEED: return Upgrades::Instance().Speed().IsAtLastLevel();
        case MissionType::UPGRADE_EARNINGS: return Upgrades::Instance().Earnings().IsAtLastLevel();
        default: return false;
    }
}

std::string Mission::Describe(int progress) const {
    // The pattern is picked at run time, which fmt accepts only through `runtime`. For
    // "KILL_ENEMY" with a goal of 10 and a progress of 3 it gives "Kill 3/10 Enemies".
    return fmt::format(fmt::runtime(Kinds[int(type)].text), progress, value);
}

const char* Mission::RewardSprite() const {
    return RewardSprites[int(reward)];
}

MissionsData MissionsData::Load() {
    const Json list = Resources::LoadJson("tables/missions.json");
    MissionsData data;
    for (const Json& entry : list.Items()) {
        entry.AllowOnly({"type", "value", "reward", "rewardValue"});
        // The values are listed in the order of the members of `Mission`, so reordering those
        // means reordering these. A reward without an amount counts as 1.
        data.missions.push_back({ReadType(entry["type"]), entry["value"].As<int>(), ReadReward(entry["reward"]),
                                 entry.Get("rewardValue", 1)});
    }
    // An empty table is refused at loading, so whoever picks a mission can count on there being
    // one.
    if (data.missions.empty()) list.Fail("there must be at least one mission");
    return data;
}

}  // namespace Gonflo
