#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "framework/utility/scene_instance.h"
#include "frontend/forward.h"

namespace Gonflo {

class ChearingText;
class ITextScoreInGame;
class UIConfettis;
class UIPanelGameOver;

/// The UI root. It wakes in the router scene and lasts for the run, with the level's HUD, the top bar, the hint, the
/// praise, the game-over panel and the confetti under it. All of them listen to the level's events by themselves.
class MenuManager : public Engine::Component, public Framework::SceneInstance<MenuManager> {
public:
    /// When play starts.
    Engine::Event<> doOnStart;
    Engine::Event<int> onScoreUpdated;
    Engine::Event<int> onBestScoreUpdated;

    static MenuManager& Build(Engine::Object& root);
    static Engine::Canvas& CANVAS();

    /// `power` is the balloon's size, as a share of the largest. Between two rooms the word waits for the balloons to
    /// pass below it.
    void DOCongrats(std::string_view text, float power, bool betweenRooms = false);
    void DOCongratsLONG(std::string_view text);
    void AnimOutTextComboCount(float duration, float delay);

    /// Keeps the score if it beats the best one.
    void SaveLastScore(bool isSuccess);
    /// Both take the praise away and save the score.
    void OnSuccess();
    void OnGameOver();
    void OnAddPoint(int pointToAdd);
    ITextScoreInGame& SpawnTextInGameUI(std::string_view text, Engine::Vec3 screenPosition);

    /// The root steps aside for a full-screen shop, until that closes or the scene changes.
    void OnShopOpened();
    void OnShopClosed();

private:
    void Awake() override;

    void OnSceneLoaded(int index);
    void OnGameManagerStarted();
    void OnGameStarted(bool started);
    void OnLevelCompleted(int level, bool levelCompleted, int score);
    void OnSagaMode(bool open);

    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::CanvasGroup> menuManagerCanvasGroup;
    Engine::Ref<UIConfettis> uiConfettis;
    Engine::Ref<UIPanelGameOver> uiPanelGameOver;
    Engine::Ref<ChearingText> chearingText;
    Engine::Ref<Engine::Object> textScorePosition;
    Engine::Ref<Engine::Label> textNewBestScore;
};

}  // namespace Gonflo
