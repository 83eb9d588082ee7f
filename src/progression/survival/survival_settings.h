#pragma once

#include <string>
#include <vector>

#include "economy/rewards/daily/daily_reward_reward_info.h"
#include "minigames/survival/survival_round_info.h"

namespace Gonflo {

/// What the numbers of a round are drawn from.
struct SurvivalRoundInfoData {
    /// From `min` up to but without `max`.
    struct Range {
        int min = 0;
        int max = 0;
    };

    Range NbEnemyRange;
    Range RopeValueRange;
    Range NbMoveRange;
    std::vector<Engine::Template<Enemy>> EnemyPrefabs;

    /// The same seed gives the same round.
    SurvivalRoundInfo RandomizeInfo(int roundIndex, int seed) const;
};

/// All that content/tables/survival.json holds. No pool is empty.
struct SurvivalSettings {
    static constexpr int StepCount = 6;

    using RoundPool = std::vector<SurvivalRoundInfoData>;
    using RewardPool = std::vector<DailyRewardRewardInfo>;

    /// Seconds from the end of a run to the next.
    int SurvivalCooldown = 0;
    std::vector<std::string> StepIcons;
    RoundPool easyRounds, mediumRounds, hardRounds;
    RewardPool smallRewards, mediumRewards, bigRewards, victoryRewards;
    /// For when what was drawn cannot be given.
    RewardPool fallbackRewards;

    static SurvivalSettings Load();

    const RoundPool& RoundsOf(int step) const;
    const RewardPool& RewardsOf(int step) const;
};

}  // namespace Gonflo
