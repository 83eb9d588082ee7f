#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "framework/utility/scene_instance.h"
#include "frontend/forward.h"

namespace Gonflo {

class MBTweenRectTransformPosition;
class RisesClearBeforePlay;

/// What a level shows until play starts. The play button itself shows only beside the mini-games button; otherwise
/// the level presses it on the first touch.
class UIButtonStart : public Engine::Component, public Framework::SceneInstance<UIButtonStart> {
public:
    Engine::Ref<Engine::Object> container;

    static UIButtonStart& Build(Engine::Object& root);

    void OnClicked();
    void Show();
    /// While it is not, a touch has to start play.
    bool IsButtonShown() const;

    void ShowMiniGamePage();
    void OnMiniGameStarted() { HideButtons(); }

    /// It steps aside for the upgrade tutorial's hand and for an upgrade's animation.
    void OnShowUiHandUpgradeTuto();
    void OnHideUiHandUpgradeTuto() { Show(); }
    void OnUpgradeCompetenceLevel() { Withdraw(); }
    void OnAnimUpgradeCompleted();

private:
    void OnDisable() override { tweenActivateAfterUpgradeCompetence.Kill(); }

    void OnGameManagerStarted();
    void OfferMiniGames();
    void HideButtons();
    void Withdraw();
    void ReactivateLogic();

    Engine::Ref<Engine::Object> startButton;
    Engine::Ref<Engine::Object> touchPrompt;
    Engine::Ref<RisesClearBeforePlay> promptRises;
    Engine::Ref<Engine::Object> minigamesButton;
    Engine::Ref<Engine::Object> minigamesNotification;
    Engine::Ref<Engine::Object> minigamesHandTuto;
    Engine::Ref<MBTweenRectTransformPosition> minigamesHandPoint;
    Engine::Tween tweenActivateAfterUpgradeCompetence;
};

}  // namespace Gonflo
