#pragma once

#include "framework/utility/scene_instance.h"
#include "frontend/screens/game_over/ui_panel_level_end_interface.h"

namespace Gonflo {

class ContinueScreen;

/// What follows a loss: the continue screen's offer, and if that is not taken, retry and the other ways on.
class UIPanelGameOver : public UIPanelLevelEndInterface, public Framework::SceneInstance<UIPanelGameOver> {
public:
    Engine::Ref<ContinueScreen> continueScreen;

    static UIPanelGameOver& Build(Engine::Object& root);

    /// Chooses the group whose buttons cost a life, or the free one.
    void SelectRevivePanel(bool isActive);
    /// Opens the panel, without a further offer.
    void DOOnGameOver();

private:
    void Awake() override;

    void Setup() override;
    void OnGameOver() override;
    void PrepareRetryButton(bool isSpecialMode);
    Engine::Routine Open();

    Engine::Ref<UIButtonNextLevel> buttonNextLevel;
    Engine::Ref<UIButtonNextLevel> lifeEnergyRevivePanel;
};

}  // namespace Gonflo
