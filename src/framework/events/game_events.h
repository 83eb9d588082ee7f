#pragma once

#include "engine/core/world.h"
#include "framework/events/event_types.h"

namespace Quillmere::Internal::SOEvent {

/// The event assets of the run: `Events().onLowMove.Raise(3)`, `Events().onLowMove.Listen(hud, &Hud::Warn)`.
struct GameEvents {
    // The flow of a level.
    QZGameEvent_OnGameManagerStarted onGameManagerStarted;
    /// The current level, and 1.
    QZGameEventIntInt initMenuManager;
    /// Only when the state changes.
    QZGameEventBool_OnGameHasStarted gameHasStartedEvent;
    QZGameEvent onLevelEndStart;
    /// The level, whether it was won, and the score.
    QZGameEventIntBoolInt_OnLevelCompleted levelCompletedEvent;
    /// The reason, such as "NO MORE MOVE".
    QZGameEventString_OnGameOver gameOverWhyEvent;
    QZGameEvent_OnMainSceneWillBeReloaded onMainSceneWillBeReload;

    // Rooms and what happens in them.
    QZGameEvent onTransitionStepStart;
    QZGameEvent onTransitionStepDone;
    QZGameEvent transitionOnStart;
    QZGameEvent transitionOnComplete;
    QZGameEvent onLockDecrementStart;
    QZGameEvent onLockDecrementEnd;
    /// A balloon was released.
    QZGameEventBalloon onBalloonCreated;
    /// The balloon under the finger was lost; null when it burst as it began.
    QZGameEventBalloon onBalloonCreatedButDestroyed;
    /// The button's id, and whether it is pressed.
    QZGameEventIntBool button3DEvent;
    /// The moves left.
    QZGameEventInt onLowMove;

    // Score, progress and rewards.
    QZGameEventInt addPoint;
    /// The best score, and whether the level was won.
    QZGameEventIntBool onNewBestScore;
    QZGameEvent incrementProgression;
    QZGameEventBool incrementProgressionBool;
    QZGameEventFloat incrementProgressionFloat;
    QZGameEventInt forceProgressionInt;
    QZGameEventFloat forceProgressionFloat;
    QZGameEvent_OnCollectCoin onCollectCoinEvent;
    QZGameEvent onUpdateCoinTotal;
    QZGameEvent_OnStarsFull starsFullEvent;
    QZGameEvent_OnStarsEmpty starsEmptyEvent;
    QZGameEvent onCurrentEnergyUpdated;

    // Menus and the HUD.
    QZGameEvent showTextScore;
    QZGameEvent hideTextScore;
    QZGameEvent hideTextTuto;
    QZGameEventBool showUIBonusBandeauEvent;
    QZGameEvent_OnClickedStartButton onClickedStartButton;
    QZGameEvent onClickRetryEvent;
    /// True on revive, false on cancel.
    QZGameEventBool onClickedReviveButtonAtGameOver;
    QZGameEvent onClickedSkipLevelWithRVGameOverUI;
    QZGameEventInt onSpecificLevelSelected;
    QZGameEvent onLoadingPageStartAnim;
    QZGameEvent onLoadingPageFillAmountImageDone;
    QZGameEvent skinProgressionOnOpen;
    /// True when the map starts, false when it is destroyed.
    QZGameEventBool sagaMapEvent;
};

inline GameEvents& Events() {
    return Engine::Use<GameEvents>();
}

}  // namespace Quillmere::Internal::SOEvent
