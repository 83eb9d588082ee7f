/*
 * Turns the outcome of a rewarded video into a revive or a refusal. `DoRevive` clears the screen
 * and plays the video, and `OnRVDone` takes the result; the continue screen calls `OnRVDone`
 * directly with false to decline without a video. Either way the same event is raised, with true
 * or false for its listeners.
 */
#include "frontend/screens/game_over/revive_button_at_game_over.h"

#include "framework/events/game_events.h"
#include "framework/localization/qz_localization_manager.h"
#include "frontend/screens/game_over/continue_screen.h"
#include "frontend/screens/game_over/ui_panel_game_over.h"
#include "gameplay/flow/manager/game_manager.h"
#include "startup/ads/qz_kelda.h"
#include "startup/config/ab_test_handler.h"
#include "startup/telemetry/qz_analytics.h"

using namespace Engine;

namespace Gonflo {

std::string ReviveButtonAtGameOver::OfferText() {
    return fmt::format(fmt::runtime(Translate("+{0} MOVES")), GameManager::MovesOnRevive());
}

void ReviveButtonAtGameOver::DoRevive() {
    // Both the offer and the panel go before the video plays. After a refusal `CancelRevive`
    // brings the panel's container back.
    ContinueScreen::Instance()->Deactivate();
    UIPanelGameOver::Instance()->container->Hide();
    QZKelda::ShowRewardedVideo(
        *this, [this](bool success) { OnRVDone(success); }, "ReviveLevelRVButton");
}

void ReviveButtonAtGameOver::OnClickedOnBackground() {
    ABTestHandlerSO::Instance().popupReviveCanBeClosed.ACTIVATED() ? ContinueScreen::Instance()->Skip() : DoRevive();
}

void ReviveButtonAtGameOver::OnRVDone(bool success) {
    // Cleared on success as well as on refusal, since `UIButtonNextLevel::Show` reads it to decide
    // whether to offer a revive.
    QZKelda::Instance()->canShowPopupContinue = false;
    success ? Revive() : CancelRevive();
}

void ReviveButtonAtGameOver::Revive() {
    ++GameManager::GameOverCount();
    QZAnalytics::TrackCustomEvent("RV_Watched", Json::Object({{"source", "Revive"}}), "custom");
    Hide();
    Framework::Events().onClickedReviveButtonAtGameOver.Raise(true);
}

void ReviveButtonAtGameOver::CancelRevive() {
    UIPanelGameOver& panel = *UIPanelGameOver::Instance();
    panel.container->Show();
    Framework::Events().onClickedReviveButtonAtGameOver.Raise(false);
    // A button on the panel itself is done here, with its container showing again. The continue
    // screen's button still has to close that screen and start the panel's own game-over steps.
    if (!isContinueScreenButton) return;
    panel.continueScreen->Deactivate();
    panel.DOOnGameOver();
}

}  // namespace Gonflo
