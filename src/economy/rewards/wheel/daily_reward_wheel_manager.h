#pragma once

#include "economy/rewards/daily/daily_reward_checker.h"
#include "engine/core/ref.h"
#include "framework/forward.h"

namespace Gonflo {

/// Keeps the daily free spin, and opens whichever wheel the cohort has. It is bound for the whole run.
class DailyRewardWheelManager {
public:
    /// Call it once the inventory is ready and remote configuration is applied. It may open the wheel.
    void Initialize(Framework::UIFrame& uiFrame, Framework::InventoryManager& inventoryManager);

    /// Free spins begin after this level.
    static int UnlockLevel();
    bool FreeSpinAvailable() const;
    /// For free, or for a ticket.
    bool IsSpinAvailable() const { return FreeSpinAvailable() || Tickets() > 0; }
    int Tickets() const;
    /// Whether a free spin of the prize wheel has ever ended.
    static bool DailyRewardFreeTutorialDone();
    static void SetDailyRewardFreeTutorialDone();
    static void SetDailyRewardTicketsTutorialDone();

    void OpenDailyRewardWheel();

private:
    const DailyRewardChecker dailyRewardChecker{"LAST_DAILY_REWARD_WHEEL_DATE"};
    Engine::Ref<Framework::UIFrame> uiFrame;
    Engine::Ref<Framework::InventoryManager> inventoryManager;
};

}  // namespace Gonflo
