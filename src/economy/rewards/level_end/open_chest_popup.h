#pragma once

#include <functional>

#include "economy/rewards/reward_info.h"
#include "framework/forward.h"
#include "framework/ui/ui_screen.h"
#include "frontend/forward.h"

namespace Gonflo {

class PopupChest;

struct OpenChestPopupProperties : Framework::IScreenProperties {
    std::string description;
    /// Pays the rewards once; a video runs it twice.
    std::function<void()> onGetReward;
    std::vector<RewardInfo> rewards;
};

/// A chest to open by hand, with whatever rewards its opener shows and pays.
class OpenChestPopup : public Framework::UIScreen<OpenChestPopupProperties> {
public:
    static OpenChestPopup& Build(Engine::Object& root);

private:
    void OnOpening() override;
    Engine::Routine OpenChest();
    void AddRewardsAndClose(int times);
    void DoubleRewardAndClose();

    Engine::Ref<PopupChest> chest;
    Engine::Ref<Engine::Label> descriptionLabel;
    Engine::Ref<Engine::Object> rewardViews;
    Engine::Ref<Engine::Object> openButton;
    Engine::Ref<Engine::Object> collectSection;
};

}  // namespace Gonflo
