#include "frontend/screens/game_over/level_end_buttons.h"

#include "frontend/screens/menu_manager_settings.h"
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/flow/score/current_level.h"
#include "startup/ads/qz_kelda.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/global_variables.h"

using namespace Engine;

namespace Gonflo {

void ButtonHomeGameOverSurvivalModeOnly::OnClicked() {
    GameManager::GameOverCount() = 0;
    GlobalVariables::Instance().gameMode = EGameMode::NORMAL_MODE;
    if (ABTestHandlerSO::Instance().showInterstitalHomeButtonClicked)
        QZKelda::ShowInterstitial(*this, {}, "ButtonHomeGameOverSurvivalModeOnly");
}

void UIButtonReset::Awake() {
    if (MenuManagerSettings::Instance().useResetButton) return;
    object.SetActive(false);
    object.Destroy();
}

void UIButtonReset::OnClicked() {
    CurrentLevel::Set(CurrentLevel::Get() - 1);
}

}  // namespace Gonflo
