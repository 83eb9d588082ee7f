#pragma once

#include <array>

#include "framework/ui/ui_screen.h"
#include "frontend/forward.h"

namespace Theme {
class Counter;
}

namespace Gonflo {

/// Shows the chest chase while it runs. Once it has ended, opening this settles it and pays the chest that was won.
class ChestChasePopup : public Framework::UIScreen<> {
public:
    static ChestChasePopup& Build(Engine::Object& root);
    /// Opens it, unless it is open.
    static void Show();

private:
    /// The coins or the tickets of a chest.
    struct Reward {
        int amount = 0;
        Engine::Ref<Theme::Counter> tile;
        Engine::Ref<Engine::Object> x2;
    };

    void BuildChest();
    void BuildButtons();
    Reward BuildReward(std::string name, std::string_view icon, int amount, float x);

    void OnOpening() override;
    void OnClosing() override;
    void ResetChest();
    void UpdateState(bool active);
    void HideButtons();
    void ShowClose(const Engine::Place& place);
    void OpenChest();
    void WatchRV();
    void OnRewardedFinished(bool success);
    void AddReward();
    Engine::Routine PlayOpenAnimation();
    void ShowMultiplied(const Reward& reward) const;

    Engine::Ref<Engine::Object> card;
    Engine::Ref<Engine::Object> chestChaseTitle;
    Engine::Ref<Engine::Object> timer;
    Engine::Ref<Engine::Label> descriptionLabel;
    Engine::Ref<Engine::Image> chest;
    Engine::Ref<Engine::Animator> chestAnimator;
    Engine::Ref<Engine::Object> chestFade;
    Engine::Ref<Engine::Object> rays;
    std::array<Reward, 2> rewards;
    Engine::Ref<Engine::Object> closeButton;
    Engine::Ref<Engine::Object> claimButton;
    Engine::Ref<Engine::Object> doubleRewardButton;
    Engine::Ref<Engine::Object> saveChestButton;
    /// The chests that have been paid: 0 lost, 1 won or saved, 2 won and doubled.
    int rewardMultiplier = 1;
};

}  // namespace Gonflo
