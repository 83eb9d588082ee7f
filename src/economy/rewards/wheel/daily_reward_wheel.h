#pragma once

#include <functional>

#include "economy/rewards/daily/daily_reward_checker.h"
#include "economy/rewards/daily/daily_reward_reward_info.h"
#include "economy/rewards/wheel/wheel_stage.h"
#include "framework/ui/ui_screen.h"

namespace Gonflo {

class RewardCollectedPopup;

/// The lucky wheel: one free spin a day, and more for videos. Its wedges are dealt anew at each opening.
class DailyRewardWheel : public Framework::UIScreen<> {
public:
    static constexpr int WedgeCount = 12;

    std::vector<DailyRewardRewardInfo> lootableRewards;
    /// Fills the wheel when there are no lootable rewards.
    DailyRewardRewardInfo fallbackReward;
    /// On wedge 0, which is never won.
    DailyRewardRewardInfo bestReward;

    static DailyRewardWheel& Build(Engine::Object& root);
    /// Wedge 1 when no wedge can be won.
    static int GetIndexRewardAmong(std::span<const DailyRewardRewardInfo> rewards);

    /// Call it right after opening. `onCollect` runs as each spin pays.
    void Init(const DailyRewardChecker& checker, std::function<void()> onCollect);

private:
    void DefineRewards();
    void SetRewards();
    void RefreshButtonState();
    void HideButtons();
    void OnSpinWheelRV();
    Engine::Routine Spin(bool free);
    void GiveReward(const DailyRewardRewardInfo& reward, bool free);

    WheelStage view;
    Engine::Ref<Engine::Object> claimButton;
    Engine::Ref<Engine::Object> rvButton;
    /// Shows what each spin has just paid.
    Engine::Ref<RewardCollectedPopup> collectedPopup;
    DailyRewardChecker dailyRewardChecker;
    std::function<void()> onCollect;
    std::vector<DailyRewardRewardInfo> currentRewards;
};

}  // namespace Gonflo
