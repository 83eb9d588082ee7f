/*
 * Holds what two buttons at the end of a level do: one clears the state of a lost round on the way
 * home, the other steps the stored level back. The click handlers change shared game state and
 * load no scene themselves.
 */
#include "frontend/screens/game_over/level_end_buttons.h"

#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"
#include "frontend/screens/menu_manager_settings.h"
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/flow/score/current_level.h"
#include "startup/ads/qz_kelda.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/global_variables.h"
#include "theme/widgets/chunky_button.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float ShowSeconds = 0.5f;

}  // namespace

void ButtonHomeGameOverSurvivalModeOnly::OnClicked() {
    // Reviving raises this count, so it goes back to zero here and the next game starts without
    // the revives of this one.
    GameManager::GameOverCount() = 0;
    GlobalVariables::Instance().gameMode = EGameMode::NORMAL_MODE;
    if (ABTestHandlerSO::Instance().showInterstitalHomeButtonClicked)
        QZKelda::ShowInterstitial(*this, {}, "ButtonHomeGameOverSurvivalModeOnly");
}

void UIButtonReset::Awake() {
    // Switched off as well as destroyed, so that the button is out of sight even if its
    // destruction comes later.
    if (MenuManagerSettings::Instance().useResetButton) return;
    object.SetActive(false);
    object.Destroy();
}

void UIButtonReset::Setup() {
    const PanelColors& colors = Settings().buttonNextLevelSettings.success;
    if (auto* button = object.Get<Theme::ChunkyButton>()) {
        button->SetTone(colors.AsTone());
        // The icon is optional, so a button without one takes the tone alone.
        if (button->icon) button->icon->color = colors.textColor;
    }
}

void UIButtonReset::Show() {
    object.SetActive(true);
    CanvasGroup& group = GetCanvasGroup();
    // A fade still running would go on writing the same alpha, so it has to end before the value
    // is reset.
    Tweens::Kill(group);
    group.alpha = 0;
    Tweens::Fade(group, 1, ShowSeconds);
    group.interactable = group.blocksRaycasts = true;
}

void UIButtonReset::OnClicked() {
    // From level 8 this stores 7.
    CurrentLevel::Set(CurrentLevel::Get() - 1);
}

}  // namespace Gonflo
