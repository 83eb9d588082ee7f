#pragma once

#include <vector>

#include "economy/rewards/calendar/reward_data.h"
#include "engine/core/event.h"
#include "framework/utility/singleton_mb.h"

namespace Gonflo {

/// The login calendar: seven days of rewards, of which a missed one stays claimable, and then a pause before the next
/// seven. It lasts for the run. Days count from 0.
class DailyRewardController : public Framework::SingletonMB<DailyRewardController> {
public:
    static constexpr int COUNT_OF_DAYS = 7;
    static constexpr int DELAY_BEFORE_START_NEW_EVENT = 3;

    Engine::Event<> onInitialize;
    Engine::Event<> onDisplay;
    Engine::Event<> onClaimReward;

    /// Reads content/tables/daily_rewards.json.
    DailyRewardController();

    /// Switched on, and the player has come far enough.
    static bool IsEnabled();
    /// Negative while the clock is before the start, and past the last day during the pause.
    static int DayOfEvent();
    static bool CanStartNewEvent() { return DayOfEvent() > COUNT_OF_DAYS + DELAY_BEFORE_START_NEW_EVENT; }
    /// Whether the calendar opened by itself on that day.
    static bool IsRewardUnlocked(int dayIndex);
    static bool WasDisplayedToday() { return IsRewardUnlocked(DayOfEvent()); }
    static bool WasRewardClaimed(int dayIndex);
    static bool WasClaimedToday() { return WasRewardClaimed(DayOfEvent()); }
    static bool HasAnyRewardToClaim();
    static bool CanDisplayTutorial();
    static void SetTutorialDisplayed();

    const std::vector<RewardData>& GetRewardsFor(int dayIndex) const { return rewardsPerDay.at(dayIndex); }
    /// Starts a new event if one is due, and shows the calendar unless today's reward has been claimed.
    void Initialize();
    /// Pays a day once.
    void ClaimReward(int dayIndex);
    void Show() const { onDisplay.Raise(); }
    /// Begins anew today, spotlight included.
    void Restart();

private:
    void Start() override;

    std::vector<std::vector<RewardData>> rewardsPerDay;
};

}  // namespace Gonflo
