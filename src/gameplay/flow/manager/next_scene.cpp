/*
 * Decides which scene follows a level: the level scene again or one of the maps. AfterWin picks
 * the scene that is loaded ahead at a win, while OnLeaving and OnForcedReload supply the fallback
 * for when none is held. The decisions are read afresh from the current level, the game mode, the
 * tests and the scene history, so the moment of the call matters. AfterWin in particular expects
 * the current level to be the one just won.
 */
#include "gameplay/flow/manager/next_scene.h"

#include "competitions/race/episode_race_manager.h"
#include "economy/rewards/wheel/daily_reward_wheel_manager.h"
#include "engine/storage/prefs.h"
#include "frontend/widgets/scenes/scene_number_helper.h"
#include "gameplay/flow/score/current_level.h"
#include "gameplay/flow/score/forced_level.h"
#include "progression/chest_chase/chest_chase_data.h"
#include "progression/quests/stelm_quests_manager.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/constants.h"
#include "startup/config/global_variables.h"

using namespace Engine;

namespace Gonflo::NextScene {
namespace {

constexpr int FirstRaceLevel = 7;
constexpr int LevelBeforeSurvival = 7;

bool IsMapReworked() {
    const BrassfoldMasterTest& test = ABTestHandlerSO::Instance().brassfoldMaster;
    return test.isEnabled && test.isSagaRework;
}

bool IsAtMiniGameNode() {
    const ABTestHandlerSO& hub = ABTestHandlerSO::Instance();
    // With a frequency of 3 the nodes are levels 3, 6, 9 and so on. A mini-game in progress never
    // counts as being at one.
    return hub.MINIGAMES && CurrentLevel::Get() % hub.miniGameFreqOnSagaMap == 0 &&
           !GlobalVariables::Instance().IsMiniGameMode();
}

// It outlasts the forced level, which the win screen may clear.
bool WasStartedFromTheMapsGrid() {
    const SceneNumberHelper* history = SceneNumberHelper::Instance();
    const GlobalVariables& globals = GlobalVariables::Instance();
    return globals.returnToMiniGameMenu > 0 && history &&
           (history->IsSagaMapMaybe() || (globals.IsMiniGameMode() && globals.miniGameStartedFromMap));
}

bool CanForceExitToShowMinigameTutor(int level) {
    const ABTestHandlerSO& hub = ABTestHandlerSO::Instance();
    const bool offeredInLevel =
        hub.miniGamesCarousel.ACTIVATED() || hub.miniGamesBadgeInGame.ACTIVATED() || hub.MINIGAMES_BUTTON_INGAME;
    // There is no need to force an exit to the map when the level scene already offers mini-games.
    if (!IsAtMiniGameNode() || offeredInLevel) return false;

    // Widened to 64 bits so the product cannot overflow. With 10 mini-games and a frequency of 3
    // it is 30, and on the map with mini-games the forced exits stop after that node.
    const auto lastNewMiniGame =
        std::int64_t(GlobalVariables::Instance().MiniGameLevelsLength()) * hub.miniGameFreqOnSagaMap;
    return !hub.SAGAMAP_MINIGAMES || level <= lastNewMiniGame + 1;
}

bool CanForceExitToShowChestChaseStarted(int next) {
    const ChestChaseData& chase = ChestChaseData::Instance();
    // A cooldown, a negative unlock level or a level still below it rules the exit out. Past that,
    // there are two reasons to leave: the event has yet to start, or it is running and its
    // finishing level is reached.
    if (chase.CurrentCooldown() > 0 || chase.UnlockLevel() < 0 || next < chase.UnlockLevel()) return false;
    return !chase.IsEventStarted() || (chase.IsEventRunning() && next >= chase.LevelToFinishChase());
}

bool CanForceForQuests() {
    const StelmQuestsManager* quests = StelmQuestsManager::Instance();
    return quests && quests->ShouldOpenScreenAfterLevel();
}

bool CanForceForEpisodeRace(int next) {
    return next == FirstRaceLevel || next == Prefs::GetInt(EpisodeRaceManager::RaceStartingLevelKey);
}

bool CanForceShowMiniGameInLevel3(int level) {
    return level == 4 && ABTestHandlerSO::Instance().miniGamesFrequency.MiniGameFreqOnSagaMap() == 3;
}

}  // namespace

bool IsMiniGameStartedFromAMap() {
    const SceneNumberHelper* history = SceneNumberHelper::Instance();
    // The flag alone decides when there is no scene history.
    return (history && history->IsSagaMapMaybe()) || GlobalVariables::Instance().miniGameStartedFromMap;
}

bool IsMinigameLaunchedFromMainScene() {
    const SceneNumberHelper* history = SceneNumberHelper::Instance();
    return history && history->lastGameMode == EGameMode::MINIGAME_MODE && !IsMiniGameStartedFromAMap();
}

int ClassicMap() {
    return ABTestHandlerSO::Instance().SAGAMAP_MINIGAMES ? SceneIndex::SagaMapWithMiniGames : SceneIndex::SagaMap;
}

int SagaMap() {
    // The map with mini-games takes precedence over the reworked one when both tests are on.
    return IsMapReworked() && !ABTestHandlerSO::Instance().SAGAMAP_MINIGAMES ? SceneIndex::ReworkedSagaMap
                                                                             : ClassicMap();
}

bool CanForceShowWheelTutor(int next) {
    // The comparison is strict: with an unlock level of 5, the first forced visit comes when the
    // next level is 6. It stops once the free tutorial is done.
    return DailyRewardWheelManager::UnlockLevel() < next && !DailyRewardWheelManager::DailyRewardFreeTutorialDone();
}

bool CanForceSagaMap() {
    // Some conditions look at the level just won and others at the one to come, so the two must
    // not be swapped.
    const int level = CurrentLevel::Get();
    const int next = level + 1;
    return CanForceExitToShowMinigameTutor(level) || CanForceExitToShowChestChaseStarted(next) || CanForceForQuests() ||
           CanForceForEpisodeRace(next) || CanForceShowWheelTutor(next) ||
           (ABTestHandlerSO::Instance().NEW_SURVIVAL && level == LevelBeforeSurvival) ||
           CanForceShowMiniGameInLevel3(level);
}

int AfterWin() {
    // Tested first, so a mini-game entered from the level scene returns there whatever the map
    // conditions say.
    if (IsMinigameLaunchedFromMainScene()) return SceneIndex::Level;

    const GlobalVariables& globals = GlobalVariables::Instance();
    const bool isInGrid = ABTestHandlerSO::Instance().MINIGAMES_GRID && globals.IsMiniGameMode();
    const bool isCalledToMap = !globals.gameConfig.skip_return_to_sagamap && !isInGrid && CanForceSagaMap();
    // The configuration switch and the grid only silence the call to the map. A forced level goes
    // back to the map regardless.
    return isCalledToMap || ForcedLevel::IsSet() ? SagaMap() : SceneIndex::Level;
}

int OnLeaving(bool won) {
    // This does not depend on the result, so a loss also returns to the map the mini-game came
    // from.
    if (WasStartedFromTheMapsGrid()) return SagaMap();
    // After an ordinary win the level number has already advanced, so with a node every 3 levels
    // this holds on leaving level 2 or 5.
    if (won && IsAtMiniGameNode()) return ClassicMap();
    return ForcedLevel::IsSet() ? SagaMap() : SceneIndex::Level;
}

int OnForcedReload(bool won) {
    // Entering survival sets the mode before reloading, so it lands here and stays in the level
    // scene. Leaving it has restored normal mode, and the lines below decide.
    if (GlobalVariables::Instance().IsSurvivalMode()) return SceneIndex::Level;
    if (won && IsAtMiniGameNode()) return ClassicMap();
    return IsMapReworked() ? SceneIndex::ReworkedSagaMap : SceneIndex::Level;
}

}  // namespace Gonflo::NextScene
