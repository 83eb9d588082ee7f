#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "framework/utility/scene_instance.h"
#include "frontend/forward.h"

namespace Gonflo {

class GenericBoosterConfig;
class GridTopLeftSetCanvasOrder;
class TimeLevelCounter;
class UIBooster;

/// The bar over the level and the home scenes, and the way home from a level. It lasts for the run.
class TopBorderHandler : public Engine::Component, public Framework::SceneInstance<TopBorderHandler> {
public:
    /// Just before the home button loads a map.
    Engine::Event<> onBackToMainMenu;
    /// In place of leaving, when leaving would cost a life. Whoever asks the player calls `HomeClicked`.
    Engine::Event<> onPauseGame;

    /// A screen that covers the bar switches it off.
    Engine::Ref<Engine::Canvas> canvas;
    /// The safe area, for more widgets; see `HudLayout`.
    Engine::Ref<Engine::Object> content;
    Engine::Ref<Engine::Object> movesCounter;
    Engine::Ref<Engine::Object> mainMenuButton;
    Engine::Ref<Engine::Object> backButton;
    Engine::Ref<Engine::Object> settingsMenu;
    /// A row that lays out the booster counters of the home screen.
    Engine::Ref<Engine::Object> uiBoostersParent;

    static TopBorderHandler& Build(Engine::Object& root);

    /// From this level on there is a home button, and the game opens on the map.
    static int UnlockLvl();
    /// Whether the player has ever gone home from a level.
    static bool TutorialDone();

    /// Winds the clock of a timed level, which may take the place of the moves counter.
    void SetTimerWithLevel();
    /// The counter of that booster, or the first one if it has none.
    UIBooster& GetUIBooster(const GenericBoosterConfig& config) const;

    void OnSagaMap(bool open);
    /// Whether the list of mini-games or a grid is showing.
    static bool MiniGamePanelOrGridOpened();
    void OnMiniGamePanelOpened();
    void OnMiniGamePanelClosed();

    void OnHomeClicked();
    /// Leaves without asking, after an interstitial if one is due.
    void HomeClicked();
    /// Leaves at once.
    void MyIntyersitialComeBack();
    void OnBackButtonClicked();

private:
    void Awake() override;

    void AddMovesCounter();
    /// The bar outlives each level's moves counter, which writes into its texts.
    void ServeMovesCounter();
    /// Shows the gear or the home button, and not the back button.
    void ResetCorner(bool isOnMap);
    void OnManagerStart();
    void OnRevive(bool success);
    void OnLevelEndStarted();

    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Label> textNumberOfMove;
    Engine::Ref<Engine::Label> fallingText;
    Engine::Ref<Engine::CanvasGroup> fallingTextCanvasGroup;
    Engine::Ref<Engine::RectTransform> coinDestination;
    Engine::Ref<GridTopLeftSetCanvasOrder> settingsGrid;
    Engine::Ref<TimeLevelCounter> timeLevelCounter;
};

}  // namespace Gonflo
