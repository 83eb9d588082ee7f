#pragma once

#include <optional>
#include <string>

#include "engine/core/core.h"
#include "framework/utility/scene/qz_scene_manager.h"

namespace Gonflo {

/// The life cycle that every level and mini-game goes through: wait, play, win or lose, and leave for the next scene.
class IGameManager : public Engine::Component {
public:
    bool isSuccess = false;
    /// A revive clears it.
    bool isGameOver = false;
    /// The scene that follows, once it has been chosen. It comes in when the level is left.
    std::optional<QZSceneManager::HeldLoad> nextScene;

    /// Raised when a started level is lost. It lasts for the run.
    static Engine::Event<>& OnGameEnd();

    /// True from the start of play until the win screen or a loss, climbs included.
    bool GameHasStarted() const { return gameHasStarted; }
    /// Raises `gameHasStartedEvent`, before the flag changes, when it does change.
    void SetGameHasStarted(bool started);

    void OnClickedButtonStart();
    virtual void ONStart();
    virtual void OnSuccess();
    /// What a win saves, once: the level's advance. It may come before the win is shown, with a payment that the
    /// level's end makes first, so that a relaunch neither replays a level that has paid nor loses the payment.
    void SaveWin();
    virtual void OnGameOver(const std::string& reason = {});
    void OnGameWinLose(bool win);
    /// For testing tools: wins the level, whether or not play has started.
    void ForceGameSuccess();

    void OnClickedRetryButtonGameOverUI();
    void SkipLevel();
    /// Leaves the level, through the end interstitial, for the next scene.
    void ReloadLevel();

    void ShowTextScore();
    void HideTextScore();
    void AddPoint(int point);
    void ForceProgression(float progression);

protected:
    /// The loss has been handled; further ones are ignored until a revive.
    bool showingPopupContinue = false;
    bool wasReviveUsed = false;
    bool winSaved = false;

    void DOAwake();
    /// False when the game was never started up, and goes back to do so.
    bool DOStart();
    virtual void SetColors(int increment) = 0;
    virtual void OnLevelSkipped() = 0;
    /// A frame from now, lets `nextScene` in, or loads `fallback` when none was chosen.
    void EnterNextScene(int fallback);
    /// False when the level is being left already: a second tap must not skip a second level.
    bool BeginLeaving();
    static void HideGameOverPanel();

private:
    void GameEndedLogic();
    void OnLevelFailed();
    void FadeInGameEndCallBack();
    const char* EndPlacement() const;

    bool gameHasStarted = false;
    bool isLeaving = false;
};

}  // namespace Gonflo
