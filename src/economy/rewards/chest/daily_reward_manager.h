#pragma once

#include <functional>

#include "economy/rewards/daily/daily_reward_checker.h"
#include "economy/rewards/daily/daily_reward_reward_info.h"
#include "framework/utility/singleton_mb.h"
#include "frontend/forward.h"

namespace Gonflo {

class DailyRewardChest;
class OwedReward;

/// The daily chest: one free pick a day, and more for coins or a video. The reward is drawn before any chest is
/// touched, and the other chests show decoys. It lasts for the run, on a canvas of its own.
class DailyRewardManager : public Framework::SingletonMB<DailyRewardManager> {
public:
    static constexpr int FirstLevel = 6;
    static constexpr int ExtraPickPrice = 100;

    const DailyRewardChecker gate{"Zendral_Last_Daily_reward_Date"};
    /// At least as many as there are chests, and one that is always lootable.
    std::vector<DailyRewardRewardInfo> defaultRewards;

    static DailyRewardManager& Build(Engine::Object& root);

    bool IsRewardAvailable() const;
    /// Opens the popup, with its chests locked when today's pick has been had.
    void FirstShow(std::function<void()> onClose);

private:
    void Show(bool paidFor);
    void InitRewards();
    void ShowCaption(bool canPick);
    Engine::Routine OpenChest(Engine::Ref<DailyRewardChest> chest);
    void OnChestOpened(DailyRewardChest& chest);
    Engine::Routine CollectReward();
    void GiveReward() const;
    void ShowButtons();
    void OnCoinClicked();
    void OnRVClicked();
    void OnComplete(bool success);
    void Hide();

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Box> shadow;
    Engine::Ref<Engine::Label> caption;
    Engine::Ref<Engine::Object> rvButton;
    Engine::Ref<Engine::Object> coinButton;
    Engine::Ref<Engine::Object> noThanksButton;
    std::vector<Engine::Ref<DailyRewardChest>> chests;

    std::function<void()> callback;
    /// Among `defaultRewards`, the reward of the last draw.
    std::optional<int> drawnIndex;
    DailyRewardRewardInfo realReward;
    std::vector<DailyRewardRewardInfo> decoys;
    Engine::Ref<OwedReward> owedReward;
    /// Then the reward is owed from the start, and otherwise once a chest is picked.
    bool isPaidFor = false;
    /// While it is set, the chests ignore the finger.
    bool clicked = false;
};

}  // namespace Gonflo
