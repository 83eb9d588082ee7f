/*
 * Sets up the objects of one level: camera, sky, balloons, game manager, progress line, tutorial,
 * boosters, banner and energy gate. Each part sits on an object of its own. The sky is the one
 * that gets shared, as it is registered under a global variable and also handed to the game
 * manager. The mini-games page is added only when its flag is set, so level code cannot count on
 * finding it.
 */
#include "app/scenes/scenes.h"
#include "economy/ad_offers/banner_placement.h"
#include "economy/boosters/booster_unlock_popup.h"
#include "economy/upgrades/incremental_manager.h"
#include "frontend/screens/hud/hud_helpers.h"
#include "frontend/screens/offers/pre_level_boosters.h"
#include "frontend/widgets/scenes/canvas_background.h"
#include "frontend/widgets/scenes/scene_helpers.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/flow/moves/canvas_move.h"
#include "gameplay/flow/room/main_camera_parent.h"
#include "gameplay/tutorials/animated_tutorial_trigger.h"
#include "minigames/menu/page_mini_games.h"
#include "progression/energy/energy_gate.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/global_variables.h"

namespace Gonflo {

// The game manager wakes last, and builds the rooms. The HUD is the UI root's, which outlives the scene.
void BuildLevelScene(Engine::SceneBuilder& scene) {
    MainCameraParent::Build(scene.Add("CameraRig"));
    CanvasBackground& sky = CanvasBackground::Build(scene.Add("Sky"));
    sky.object.Add<GlobalObjectRegistrar>(sky.object, GlobalVariables::Instance().levelSky);
    CanvasMove::Build(scene.Add("CanvasMove"));
    BalloonManager::Build(scene.Add("BalloonManager"));
    // The sky is built before the manager because this link needs the reference that its Build
    // returned. It is set before the scene's objects wake, so the manager has it by then.
    GameManager::Build(scene.Add("GameManager")).canvasBackground = sky;
    FullScreenProgressBar::Build(scene.Add("ProgressLine"));

    // Modes and tutorials
    AnimatedTutorialTrigger::Build(scene.Add("AnimatedTutorial"));

    // Mini-games
    if (ABTestHandlerSO::Instance().MINIGAMES) PageMiniGames::Build(scene.Add("MiniGamesPage"));

    // Economy
    scene.Add("MiniGameBanner").Add<ShowBannerWithConditions>();
    BoosterUnlockPopup::Build(scene.Add("BoosterUnlock"));
    PreLevelBoosters::Build(scene.Add("PreLevelBoosters"));
    scene.Add("IncrementalManager").Add<IncrementalManager>();

    // Progression
    EnergyGate::Build(scene.Add("EnergyGate"));
}

}  // namespace Gonflo
