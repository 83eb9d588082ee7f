/*
 * Brings a room into play and takes it out again, and works out how often the level list has been
 * gone through. ActivateLevelBeforeCameraEnds may start a few pieces early; ActivateLevel then
 * starts everything through StartPieces and tells its listeners. The pieces are found by searching
 * under the room's object at the moment of each call, so one added later needs its own StartPieces
 * call.
 */
#include "gameplay/flow/room/level.h"

#include "gameplay/enemies/enemy.h"
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/flow/score/current_level.h"
#include "gameplay/locks/rope_base.h"
#include "gameplay/obstacles/doors/button_3d.h"
#include "gameplay/obstacles/path.h"
#include "gameplay/obstacles/path_object.h"
#include "gameplay/pieces/delayed_enable.h"
#include "gameplay/surfaces/game_background.h"
#include "gameplay/surfaces/wall.h"
#include "minigames/survival/enemy_spawner.h"
#include "startup/config/global_variables.h"
#include "startup/config/level_manager.h"

using namespace Engine;

namespace Gonflo {
namespace {

/// With bonus rooms in the list, a level is taken to use this many ordinary ones.
constexpr int RoomsBesideBonus = 5;

// A piece on a path that also lies under the room is started twice, with false and then with true,
// so the path's call has the last word. InitPath runs after the path's pieces have started.
void StartPaths(const Object& room) {
    for (PathObject* piece : room.GetAllInChildren<PathObject>()) piece->StartObject(false);
    for (Path* path : room.GetAllInChildren<Path>()) {
        for (PathObject* piece : path->pathObjects) piece->StartObject(true);
        path->InitPath();
    }
    for (Path2* path : room.GetAllInChildren<Path2>()) {
        path->pathObject->StartObject(true);
        path->InitPath();
    }
}

}  // namespace

void Level::ActivateLevel() {
    GameManager* game = GameManager::Instance();
    if (game) game->AnalyticsNewProgressionEventStart();
    if (auto* spawner = object.GetInChildren<EnemySpawner>()) spawner->Init();

    activated = true;
    StartPieces(object);
    if (Level* below = game ? game->GetPreviousLevel() : nullptr) below->object.SetActive(false);
    // Raised last, so listeners find the pieces started and the room below already switched off.
    OnLevelActivated.Raise();
}

void Level::StartPieces(Object& pieces, bool withEnemies) {
    if (withEnemies)
        for (Enemy* enemy : pieces.GetAllInChildren<Enemy>()) enemy->StartEnemy();
    StartPaths(pieces);
    for (Button3D* button : pieces.GetAllInChildren<Button3D>()) button->ActivateButton();
    for (RopeBase* lock : pieces.GetAllInChildren<RopeBase>()) lock->active = true;
    // Late pieces may still be inactive, so this search has to include those.
    for (DelayedEnable* late : pieces.GetAllInChildren<DelayedEnable>(Search::IncludeInactive)) late->Show();
}

void Level::ActivateLevelBeforeCameraEnds() {
    activated = true;
    // ActivateLevel starts these pieces again through StartPaths, so StartObject has to bear a
    // second call.
    for (PathObject* piece : object.GetAllInChildren<PathObject>())
        if (piece->activateBeforeCameraEnd) piece->StartObject(false);
}

// Clears the flag and tells the listeners; the pieces themselves are not stopped here.
void Level::DeActivateLevel() {
    activated = false;
    OnLevelDeactivated.Raise();
}

void Level::DisableAllEnemies() {
    CapEnemies(0);
}

void Level::CapEnemies(int count) {
    if (count < 0) return;
    std::vector<Enemy*> enemies = object.GetAllInChildren<Enemy>();
    // The sort is stable, so enemies with equal loops keep the order they were found in. With
    // loops 2, 0, 1, 0 and a count of 2, both enemies with 0 stay.
    std::ranges::stable_sort(enemies, {}, &Enemy::minimumLevelLoops);
    for (std::size_t index = count; index < enemies.size(); ++index) enemies[index]->object.SetActive(false);
}

int Level::GetLevelLoops() const {
    const LevelList& list = LevelManager::Instance().SelectedList();
    const int tutorials = int(list.tutoLevelsPath.size());
    const int rooms = int(list.levelsPath.size());
    const int bonusRooms = int(list.bonusLevelsPath.size());
    const int level = CurrentLevel::Get();
    const float ratio = GlobalVariables::Instance().remoteLoopConfig.levelLoopRatio;

    // An empty list would make the divisions below divide by zero.
    if ((isBonusLevel ? bonusRooms : rooms) == 0) return 0;
    // Whole rounds are counted before the ratio applies: level 14 with 3 tutorials and 5 bonus
    // rooms gives 10 / 5 = 2 rounds.
    if (isBonusLevel) return TruncateToInt(ratio * float((level - tutorials - 1) / bonusRooms));
    // Here the fraction survives until after the ratio: 20 levels past the tutorials over 8 rooms
    // are 2.5 rounds, which a ratio of 2 makes 5.
    if (bonusRooms == 0) return TruncateToInt(ratio * float(level - tutorials) / float(rooms));

    const GameManager* game = GameManager::Instance();
    const int index = game ? game->GetLevelIndex(this) : 0;
    // Counts rooms instead of levels: index 3 in level 10 is 3 + 5 * 8 = 43, which over 20 rooms
    // is 2 whole rounds before the ratio.
    return TruncateToInt(ratio * float((index + RoomsBesideBonus * (level - 2)) / rooms));
}

RopeBase* Level::FirstLock() const {
    return object.GetInChildren<RopeBase>();
}

Object* Level::Floor() const {
    return background && background->downWall ? background->downWall->object.Parent() : nullptr;
}

}  // namespace Gonflo
