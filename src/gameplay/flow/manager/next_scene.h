#pragma once

/// Where the player goes from a level: straight into another, or to the saga map.
namespace Gonflo::NextScene {

/// The saga map that the cohort uses.
int SagaMap();
/// The map before its rework, with the mini-games' nodes if the cohort has them.
int ClassicMap();

/// Whether the mini-game in play was started from a map, by the scenes that came before it. A retry brings the level
/// scene in again, so a game started from a map still counts as started there.
bool IsMiniGameStartedFromAMap();
/// The level scene's mini-game mode came in with the last scene, and the game was not started from a map.
bool IsMinigameLaunchedFromMainScene();

/// Whether the map has something to show after the current level is won, before that level is counted.
bool CanForceSagaMap();

/// What a win leads to; asked before the level is counted.
int AfterWin();
/// For leaving a level that chose nothing: a loss, a skip, or a win after a revive.
int OnLeaving(bool won);
/// For entering or leaving survival mode.
int OnForcedReload(bool won);

}  // namespace Gonflo::NextScene
