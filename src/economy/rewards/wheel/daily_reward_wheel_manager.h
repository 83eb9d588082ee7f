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
    /// For free, for a ticket, or one that was won.
    bool IsSpinAvailable() const { return FreeSpinAvailable() || Tickets() > 0 || OwedRespins() > 0; }
    int Tickets() const;
    /// Whether a free spin of the prize wheel has ever ended.
    static bool DailyRewardFreeTutorialDone();
    static void SetDailyRewardFreeTutorialDone();
    static void SetDailyRewardTicketsTutorialDone();
    /// Spins won on the prize wheel and not yet spun. They are saved, so that closing the wheel or losing the app
    /// keeps them.
    static int OwedRespins();
    static void AddOwedRespins(int count);

    void OpenDailyRewardWheel();

private:
    const DailyRewardChecker dailyRewardChecker{"LAST_DAILY_REWARD_WHEEL_DATE"};
    Engine::Ref<Framework::UIFrame> uiFrame;
    Engine::Ref<Framework::InventoryManager> inventoryManager;
};

}  // namespace Gonflo
