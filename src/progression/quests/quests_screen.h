#pragma once

#include <vector>

#include "framework/ui/ui_screen.h"
#include "frontend/forward.h"

namespace Theme {
class Counter;
}

namespace Gonflo {

class QuestRewardItem;

/// The current quest and its progress, the chain of rewards, and the offer of a free booster.
class QuestsScreen : public Framework::UIScreen<> {
public:
    static QuestsScreen& Build(Engine::Object& root);
    /// Opens it, unless it is open.
    static void Show();

private:
    void BuildQuest();
    void BuildBooster();
    /// Lays the card out `more` taller than its own height, as a tall screen lets it be.
    void Spread(float more);

    void OnOpening() override;
    void OnClosing() override;
    void Update() override { UpdateTimer(); }

    void UpdateState(bool animated);
    void UpdateQuest();
    Engine::Routine AnimateProgress(float delay);
    void UpdateProgress(float shown);
    void ShowRewards();
    void UpdateRewards();
    void UpdateBoosterState();
    void UpdateTimer();
    void WatchRvForBooster();

    Engine::Ref<Engine::Object> card;
    /// With its glow and its size.
    Engine::Ref<Engine::Object> balloon;
    Engine::Ref<Engine::Object> chain;
    Engine::Ref<Theme::Counter> timerLabel;
    Engine::Ref<Engine::Image> emblem;
    Engine::Ref<Engine::Label> sizeLabel;
    Engine::Ref<Engine::Label> questDescription;
    Engine::Ref<Theme::ProgressBar> progress;
    Engine::Ref<Engine::Image> progressReward;
    std::vector<Engine::Ref<QuestRewardItem>> rewardItems;
    Engine::Ref<Engine::Object> freeBoosterNonActive;
    Engine::Ref<Theme::Counter> freeBoosterTimer;
};

}  // namespace Gonflo
