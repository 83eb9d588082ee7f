#pragma once

#include <vector>

#include "economy/rewards/calendar/reward_data.h"

namespace Gonflo {

/// One level of the pass.
struct BattlePassReward {
    /// What it takes to leave this level.
    int experienceForLevelUp;
    RewardData freeReward;
    RewardData premiumReward;
};

/// The track. Entry n is shown to the player as level n + 1.
struct BattlePassConfig {
    std::vector<BattlePassReward> rewards;

    /// From content/tables/battle_pass.json.
    static BattlePassConfig Load();
};

}  // namespace Gonflo
