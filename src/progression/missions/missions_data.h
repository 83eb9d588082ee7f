#pragma once

#include <string>
#include <vector>

namespace Gonflo {

enum class MissionType {
    KILL_ENEMY,
    BRICK_LOCK,
    USE_STEEL,
    USE_FREEZE,
    USE_SHRINK,
    UPGRADE_MOVES,
    UPGRADE_SPEED,
    UPGRADE_EARNINGS,
    PASS_LEVEL,
    EXPLOID_BALLOON,
    USE_X2_INFLATION,
    WATCH_RV,
    GAIN_COINS,
    USE_SPINWHEEL,
    SPEND_COINS,
};

/// A goal: one lifetime statistic must grow by `value`.
struct Mission {
    enum class RewardType { COINS, BOOSTER_FREEZE, BOOSTER_STEEL, BOOSTER_SHRINK };

    MissionType type;
    int value;
    RewardType reward;
    int rewardValue = 1;

    /// The statistic that it follows, as it stands.
    int GetStat() const;
    /// It asks for an upgrade that has no level left to buy.
    bool IsOutgrown() const;
    /// "Break 2/5 Locks".
    std::string Describe(int progress) const;
    /// The art of its reward.
    const char* RewardSprite() const;
};

struct MissionsData {
    /// Never empty.
    std::vector<Mission> missions;

    /// From content/tables/missions.json.
    static MissionsData Load();
};

}  // namespace Gonflo
