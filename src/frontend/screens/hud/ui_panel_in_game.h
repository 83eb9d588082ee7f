#pragma once

#include <string_view>

#include "framework/utility/scene_instance.h"
#include "frontend/widgets/ui_panel_container.h"

namespace Gonflo {

class StarsPanel;
class UIBandeauSuccessGameOver;

/// All of the HUD that shows in the level scene only; see `HudLayout` for its plan.
class UIPanelInGame : public UIPanelInterface, public Framework::SceneInstance<UIPanelInGame> {
public:
    /// The safe area, for widgets of the level.
    Engine::Ref<Engine::Object> content;

    static UIPanelInGame& Build(Engine::Object& root);

    void DOOnStart();
    /// Starts play as a touch would, even while touches are blocked.
    void ForceStart();
    void BlockTouchScreen(bool value) { blockTouchScreen = value; }

    void SetBandeauBonusText(std::string_view text);
    /// Plays the banner of a bonus level, which stays until play starts, or takes it away.
    void DOUIBonusLevelAnimATSTART(bool showBonusBandeau);

private:
    void Awake() override;

    void OnGameManagerStarted();
    void OnGameHasStarted(bool isStarted);
    void OnSceneLeft();
    void Setup();
    void ShowTuto();

    Engine::Ref<UIBandeauSuccessGameOver> uiBandeauStartBonusLevel;
    Engine::Ref<StarsPanel> starsPanel;
    bool blockTouchScreen = false;
    bool alreadyShown = false;
};

}  // namespace Gonflo
