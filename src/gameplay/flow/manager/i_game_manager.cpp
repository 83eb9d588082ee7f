/*
 * Runs the life cycle that levels and mini-games share, from the start of play through a win or a
 * loss to the change of scene. The started flag gates both outcomes, so each is handled only while
 * play is on. An ordinary win begins loading the following scene and holds it in nextScene.
 * Leaving goes through BeginLeaving, which lets one request through, and ends in EnterNextScene,
 * which lets the held scene in or loads a fallback.
 */
#include "gameplay/flow/manager/i_game_manager.h"

#include "engine/storage/prefs.h"
#include "framework/events/game_events.h"
#include "framework/haptics/haptic_helper.h"
#include "frontend/screens/game_over/ui_panel_game_over.h"
#include "frontend/screens/menu_manager.h"
#include "frontend/widgets/scenes/fade_manager.h"
#include "frontend/widgets/ui_panel_container.h"
#include "gameplay/balloons/qz_pool_manager.h"
#include "gameplay/flow/manager/level_plan.h"
#include "gameplay/flow/manager/next_scene.h"
#include "gameplay/flow/score/current_level.h"
#include "gameplay/flow/score/forced_level.h"
#include "gameplay/flow/score/scores.h"
#include "progression/lives/life_energy_controller.h"
#include "startup/ads/qz_kelda.h"
#include "startup/config/constants.h"
#include "startup/telemetry/game_global_stats.h"
#include "startup/telemetry/game_tracking.h"

using namespace Engine;
using Framework::Events;

namespace Gonflo {
namespace {

constexpr float FadeInSeconds = 1;
constexpr float SceneChangeDelay = 1.f / 60;

}  // namespace

Event<>& IGameManager::OnGameEnd() {
    // The local type gives Use a type of its own to look up, so this event is not shared with
    // another plain Event<>.
    struct GameEnded : Event<> {};
    return Use<GameEnded>();
}

void IGameManager::DOAwake() {
    // The time scale is global, and the scene before may have left it at 0.
    Time::SetScale(1);
}

bool IGameManager::DOStart() {
    Time::SetScale(1);
    if (!QZKelda::IsInit()) {
        QZSceneManager::LoadScene(SceneIndex::Boot);
        return false;
    }
    ++QZKelda::Instance()->levelsPlayedSinceWakeUp;
    QZKelda::OnGameStarted();
    GameTracking::GameStarted();
    if (FadeManager* fade = FadeManager::Instance()) fade->DOFadeOut(Color::Black, FadeInSeconds);
    SetColors(0);
    HideGameOverPanel();
    Events().onGameManagerStarted.Raise();
    return true;
}

void IGameManager::HideGameOverPanel() {
    if (const UIPanelGameOver* panel = UIPanelGameOver::Instance()) panel->container->Hide();
}

void IGameManager::SetGameHasStarted(bool started) {
    if (started == gameHasStarted) return;
    // A listener that calls GameHasStarted from here still gets the old value and should use the
    // argument.
    Events().gameHasStartedEvent.Raise(started);
    gameHasStarted = started;
}

void IGameManager::OnClickedButtonStart() {
    if (!LifeEnergyController::IsEnabled()) return ONStart();
    // The answer may come after this object is gone, so the callback holds a Ref and checks it
    // before starting.
    LifeEnergyController::Instance()->HasMoreLife([game = Ref(*this)] {
        if (game) game->ONStart();
    });
}

void IGameManager::ONStart() {
    SetGameHasStarted(true);
}

void IGameManager::OnSuccess() {
    if (!gameHasStarted) return;
    isSuccess = true;
    // This has to run before the level number advances: AfterWin reads CurrentLevel as the level
    // just won. It also clears the started flag, so a second OnSuccess returns at once.
    GameEndedLogic();
    HapticHelper::Success();
    Events().levelCompletedEvent.Raise(CurrentLevel::Get(), true, Score::Get());
    // SaveWin adds one to the current level itself, so it must come before the next line. After
    // winning level 5 both give 6; in the other order SaveWin would save 7.
    SaveWin();
    if (!ForcedLevel::IsSet()) CurrentLevel::Set(CurrentLevel::Get() + 1);
    Prefs::Flush();
}

void IGameManager::SaveWin() {
    // The mark is set even for a forced level, which saves no advance. A second call, such as the
    // one from OnSuccess after an early save, does nothing.
    if (std::exchange(winSaved, true) || ForcedLevel::IsSet()) return;
    CurrentLevel::SaveAhead(CurrentLevel::Get() + 1);
    GameGlobalStats::OnLevelPassed();
    Prefs::Flush();
}

void IGameManager::GameEndedLogic() {
    // A scene already chosen is kept. After a revive none is loaded here, and the choice falls to
    // the fallback given to EnterNextScene.
    if (!nextScene && !wasReviveUsed) nextScene = QZSceneManager::LoadSceneAsync(NextScene::AfterWin());
    SetGameHasStarted(false);
    wasReviveUsed = false;
    if (MenuManager* menus = MenuManager::Instance()) menus->AnimOutTextComboCount(0.1f, 0);
}

void IGameManager::OnGameOver(const std::string& reason) {
    // Set ahead of the check, so a loss reported before play has started also keeps ONStart from
    // beginning the level.
    isGameOver = true;
    if (!gameHasStarted || showingPopupContinue) return;
    Events().gameOverWhyEvent.Raise(reason);
    OnLevelFailed();
    showingPopupContinue = true;
    // Raised last, so listeners find the started flag down and the loss already marked as handled.
    OnGameEnd().Raise();
}

void IGameManager::OnLevelFailed() {
    SetGameHasStarted(false);
    HapticHelper::Failure();
    Events().levelCompletedEvent.Raise(CurrentLevel::Get(), false, Score::Get());
}

void IGameManager::OnGameWinLose(bool win) {
    HideTextScore();
    if (win)
        OnSuccess();
    else
        OnGameOver();
}

void IGameManager::ForceGameSuccess() {
    // OnSuccess ignores a level that has not started, so the flag is raised first.
    SetGameHasStarted(true);
    OnSuccess();
}

void IGameManager::OnClickedRetryButtonGameOverUI() {
    if (!BeginLeaving()) return;
    if (IsPlayingMiniGame()) {
        // A mini-game is replayed in the level scene, so any scene held for later is dropped. The
        // load is requested before the interstitial, which therefore gets an empty callback.
        nextScene.reset();
        QZSceneManager::LoadScene(SceneIndex::Level);
        QZKelda::ShowInterstitial(*this, {}, EndPlacement());
        return;
    }
    GameTracking::RoomFinished(GameStatus::fail, false);
    FadeInGameEndCallBack();
}

void IGameManager::SkipLevel() {
    if (!BeginLeaving()) return;
    // Called before the number moves on, so it still sees the level being skipped.
    OnLevelSkipped();
    if (!ForcedLevel::IsSet()) CurrentLevel::Set(CurrentLevel::Get() + 1);
    FadeInGameEndCallBack();
}

void IGameManager::ReloadLevel() {
    if (BeginLeaving()) FadeInGameEndCallBack();
}

bool IGameManager::BeginLeaving() {
    return !std::exchange(isLeaving, true);
}

const char* IGameManager::EndPlacement() const {
    return isSuccess ? "GAME_END_SUCCESS" : "GAME_END_FAILURE";
}

void IGameManager::FadeInGameEndCallBack() {
    Events().onMainSceneWillBeReload.Raise();
    // Progress is saved before the interstitial, so closing the game during the ad does not lose
    // it.
    Prefs::Flush();
    Prefs::Checkpoint();
    const auto leave = [this] {
        Time::SetScale(1);
        EnterNextScene(NextScene::OnLeaving(isSuccess));
    };
    QZKelda::ShowInterstitial(*this, leave, EndPlacement());
}

void IGameManager::EnterNextScene(int fallback) {
    const auto enter = [this, fallback] {
        QZPoolManager::Instance().DespawnAll();
        StopAllRoutines();
        if (!nextScene) nextScene = QZSceneManager::LoadSceneAsync(fallback);
        nextScene->AllowActivation();
    };
    // Unscaled time lets the change happen even when the time scale is 0.
    CallAfter(*this, SceneChangeDelay, enter, TimeBase::Unscaled);
}

void IGameManager::ShowTextScore() {
    Events().showTextScore.Raise();
}

void IGameManager::HideTextScore() {
    Events().hideTextScore.Raise();
}

void IGameManager::AddPoint(int point) {
    Events().addPoint.Raise(point);
}

void IGameManager::ForceProgression(float progression) {
    Events().forceProgressionFloat.Raise(progression);
}

}  // namespace Gonflo
