#pragma once

#include <vector>

#include "engine/core/component.h"
#include "frontend/forward.h"

namespace Engine {
class ScrollView;
}

namespace Gonflo {

class BattlePassRewardView;
struct BattlePassConfig;

/// The battle pass screen: the way to the next level, over the track and its rewards. It lasts for the run.
class BattlePassPopUp : public Engine::Component {
public:
    static BattlePassPopUp& Build(Engine::Object& root);

    /// Opens with the current level in view.
    void Show();
    void Hide() { panel->SetActive(false); }

private:
    void Awake() override;
    void AddHeader();
    void Initialize(const BattlePassConfig& config, int level, int experience);
    void Refresh(int level, int experience);
    void RefreshProgressionExperienceSlider(int level, int experience);
    void RefreshClaimAllButton();
    void ClaimAllUnlockedRewards();

    std::vector<int> thresholds;
    std::vector<Engine::Ref<BattlePassRewardView>> rewards;
    Engine::Ref<Engine::Object> panel;
    Engine::Ref<Engine::Object> card;
    Engine::Ref<Engine::ScrollView> scroll;
    Engine::Ref<Engine::Slider> expSlider;
    Engine::Ref<Engine::Label> expText;
    Engine::Ref<Engine::Label> levelText;
    Engine::Ref<Engine::Button> claimAllButton;
};

}  // namespace Gonflo
