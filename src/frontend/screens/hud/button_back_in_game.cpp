/*
 * Takes the player out of a level: a click goes through an interstitial, then either to the
 * survival mode's own exit or to a fresh level scene. Each start of the game manager picks the
 * icon for the mode and hides the button, so Show has to be called after it.
 */
#include "frontend/screens/hud/button_back_in_game.h"

#include "framework/events/game_events.h"
#include "frontend/screens/leaving_level.h"
#include "gameplay/flow/manager/game_manager.h"
#include "startup/config/constants.h"
#include "startup/config/global_variables.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float LeaveDelaySeconds = 1.f / 60;

}  // namespace

ButtonBackInGame& ButtonBackInGame::Build(Object& root) {
    auto& back = root.Add<ButtonBackInGame>();
    back.button = Kit::IconButton(root, "Back", "glyphs/back")
                      .OnClick(back, &ButtonBackInGame::OnClickedButtonBackInGame)
                      .Hidden();

    Framework::Events().onGameManagerStarted.Listen(back, &ButtonBackInGame::OnGameManagerStarted);
    Framework::Events().gameHasStartedEvent.Listen(back, [&back](bool isStarted) {
        if (!isStarted) back.Hide();
    });
    return back;
}

void ButtonBackInGame::Show() {
    button->object.SetActive(true);
}

void ButtonBackInGame::Hide() {
    button->object.SetActive(false);
}

void ButtonBackInGame::OnGameManagerStarted() {
    button->SetIcon(GlobalVariables::Instance().IsSurvivalMode() ? "glyphs/home" : "glyphs/back");
    Hide();
}

void ButtonBackInGame::OnClickedButtonBackInGame() {
    LeavingLevel::AfterInterstitial(*this, [this] { MyIntyersitialComeBack(); });
    // Hidden without waiting for the callback, so that a second tap cannot start leaving again.
    Hide();
}

void ButtonBackInGame::MyIntyersitialComeBack() {
    if (GlobalVariables::Instance().IsSurvivalMode()) return GameManager::Instance()->OnClickExitSurvivalModeButton();
    LeavingLevel::Begin("ButtonBackInGame");
    // One frame at 60 a second, in unscaled time so that a paused game still leaves.
    CallAfter(
        *this, LeaveDelaySeconds, [this] { LeaveLevel(); }, TimeBase::Unscaled);
}

void ButtonBackInGame::LeaveLevel() {
    LeavingLevel::Finish();
    const GameManager* game = GameManager::Instance();
    // A next scene already held by the game manager is let in; otherwise the level scene is loaded
    // by its index.
    game && game->nextScene ? game->nextScene->AllowActivation() : QZSceneManager::LoadScene(SceneIndex::Level);
}

}  // namespace Gonflo
