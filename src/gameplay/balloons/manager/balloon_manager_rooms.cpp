#include "economy/upgrades/incremental_config.h"
#include "engine/physics/collider_2d.h"
#include "engine/tween/tweens.h"
#include "framework/tweens/mb_transform_tweens.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/flow/moves/canvas_move.h"
#include "gameplay/flow/moves/move_grant.h"
#include "gameplay/flow/room/level.h"
#include "gameplay/locks/rope_base.h"
#include "gameplay/obstacles/disable_after_transition.h"
#include "gameplay/obstacles/doors/door.h"
#include "gameplay/timed/time_level_counter.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/global_variables.h"
#include "startup/telemetry/game_stats.h"

using namespace Engine;

namespace Gonflo {
namespace {

int MovesBetweenRooms() {
    const ABTestHandlerSO& remote = ABTestHandlerSO::Instance();
    const int base = GlobalVariables::Instance().gameConfig.moves_in_transition;
    if (remote.incrementalMovesInTransitions.ACTIVATED())
        return SaturatingAdd(base, GameManager::MovesIncrementalConfig().CurrentLevel());

    const MovesDifficultyTest& difficulty = remote.movesDifficulty;
    if (!difficulty.isEnabled) return base;
    const float factor =
        GameManager::IsChokePoint() ? difficulty.movesInTransitionFactorChoke : difficulty.movesInTransitionFactor;
    return RoundToInt(factor * float(base));
}

void DeactivateAllColliders(const Object& root) {
    for (Collider2D* collider : root.GetAllInChildren<Collider2D>()) {
        collider->SetEnabled(false);
        collider->SetTrigger(true);
    }
}

}  // namespace

void BalloonManager::KillLevel() {
    pauseGameplay = true;
    checkGameOver = false;
    Level& room = *GameManager::Instance()->currentGameLevel;
    for (Enemy* enemy : room.object.GetAllInChildren<Enemy>()) enemy->KillEnemyTransitionStart(true);
    for (Door* door : room.object.GetAllInChildren<Door>()) door->Fall();
    for (DisableAfterTransition* piece : room.object.GetAllInChildren<DisableAfterTransition>()) piece->Disable();
    room.DeActivateLevel();
}

void BalloonManager::UpdateLevel(std::function<void()> onStart) {
    const GameManager& game = *GameManager::Instance();
    checkGameOver = false;
    currentRope = game.currentGameLevel->object.GetInChildren<RopeBase>();
    if (!game.isLastLevelPortion) {
        GrantRoomMoves();
        RaiseFloor();
    } else if (onStart) {
        onStart();
    }
}

void BalloonManager::GrantRoomMoves() {
    const int count = MovesBetweenRooms();
    if (count > 0) GameStats::AddMoveBetweenRooms(count, CanvasMove::Instance()->NumberOfMove());
    GrantMoves(count, 1, true);
    if (TimeLevelCounter* timer = TimeLevelCounter::Instance())
        timer->AddTime(TimeLevelCounter::SecondsBetweenRooms, false);
}

// It sweeps up through the old room, and lifts the balloons that were left there.
void BalloonManager::RaiseFloor() {
    const GameManager& game = *GameManager::Instance();
    Object* floor = game.currentGameLevel->Floor();
    if (!floor) return;
    const Vec3 place = floor->transform.LocalPosition();
    floor->transform.SetLocalPosition(place - Axis::Up * 2.f * game.GetLevelHeight());
    floor->SetActive(true);
    auto& rise = floor->GetOrAdd<MBTweenPosition>();
    rise.easingMethod = EasingMethod::EaseInOut;
    rise.easingType = EasingType::Sine;
    MBTweenPosition::MoveTo(*floor, place, GameManager::ClimbSeconds);
    if (const Level* previous = game.GetPreviousLevel())
        rise.onEndStateSet.Subscribe(*previous, [previous] { DeactivateAllColliders(previous->object); });
}

// A room that opens with no moves has no last balloon to arm the check, and could be neither played nor lost.
void BalloonManager::OnClimbFinished() {
    const CanvasMove* moves = CanvasMove::Instance();
    if (moves && moves->NumberOfMove() <= 0 && !GameManager::Instance()->isLastLevelPortion)
        CheckGameOverOnLastBalloon();
}

}  // namespace Gonflo
