#pragma once

#include <array>
#include <cstdint>

#include "economy/rewards/daily/daily_reward_checker.h"
#include "framework/utility/singleton_mb.h"
#include "progression/survival/survival_settings.h"

namespace Gonflo {

/// A run of six rounds, played one at a time from the survival page. It keeps the run's saved state, picks its rounds
/// and rewards, and moves between the map and the level. It lasts for as long as the game runs.
class SurvivalModeManager : public ZendralPackages::Tech::SingletonMB<SurvivalModeManager> {
public:
    static constexpr int NoRun = -1;
    static constexpr int StepCount = SurvivalSettings::StepCount;

    using Rewards = std::vector<DailyRewardRewardInfo>;
    /// For each step, all that is earned by winning it and those before it.
    using StepRewards = std::array<Rewards, StepCount>;

    const SurvivalSettings settings = SurvivalSettings::Load();
    /// A ticket can be bought for coins once a day.
    const DailyRewardChecker dailyRewardChecker{"DAILY_COIN_TICKET"};

    /// Whether the level is a round of a run, rather than the older endless waves or another mode.
    static bool IsPlayingRound();
    /// Loads the level in survival mode: the round of the current step, or the endless waves while runs are off.
    static void StartSurvivalStep();

    /// The rounds won in this run, which is the index of the next; `StepCount` until a victory is claimed.
    int CurrentStep() const;
    /// The last round was lost, and the player has neither continued nor given up.
    bool IsSurvivalDefeat() const;
    /// Runs joined. Every pick of a run is seeded with it, so a round that is replayed is the same round.
    int NbSurvivalPlayed() const;
    int NbSurvivalVictory() const;
    /// Until the next run can be joined, never more than the cooldown; 0 once it can. A clock set back stalls the wait
    /// until it passes the time at which the wait began.
    std::int64_t CooldownSecondsLeft() const;
    /// Only after the second in which the cooldown ends.
    bool CanJoin() const;

    /// False, with no change, until the cooldown is over.
    bool Join();
    void SkipCooldown();
    void ClearDefeat();
    /// Grants nothing, and starts the cooldown.
    void EndRun();
    /// Drops a run that was joined but not begun while a cooldown runs, and leaves that cooldown as it is.
    void DropStaleRun();
    void ClaimVictory();
    /// Ends the round in play, and returns to the survival page.
    void OpenSurvivalMenu(bool isDefeat);

    /// Of the round in play, from the moment its scene has loaded.
    const SurvivalRoundInfo& RoundInfo() const { return roundInfo; }
    SurvivalRoundInfo GetRoundInfo(int step) const;
    StepRewards GetCurrentRewardList() const;
    /// All that was earned up to the last round won.
    void GiveCurrentReward() const;

private:
    void Awake() override;
    void OnSceneLoaded(int scene);
    DailyRewardRewardInfo GetLootableRewardFromList(const SurvivalSettings::RewardPool& pool, int increment) const;

    SurvivalRoundInfo roundInfo;
    bool isReturningToPage = false;
};

}  // namespace Gonflo
