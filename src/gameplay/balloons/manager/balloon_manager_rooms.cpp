#include <optional>

#include "economy/upgrades/incremental_config.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/tween/tweens.h"
#include "framework/tweens/mb_transform_tweens.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/balloon/balloon_layers.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/flow/moves/canvas_move.h"
#include "gameplay/flow/moves/move_grant.h"
#include "gameplay/flow/room/level.h"
#include "gameplay/locks/rope_base.h"
#include "gameplay/obstacles/disable_after_transition.h"
#include "gameplay/obstacles/doors/door.h"
#include "gameplay/rooms/room_layout.h"
#include "gameplay/timed/time_level_counter.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/global_variables.h"
#include "startup/telemetry/game_stats.h"

using namespace Engine;

namespace Gonflo {
namespace {

/// Between the floor and a balloon set down on it, and between the places tried for it, in a room's units.
constexpr float LiftMargin = 0.05f;
constexpr float LiftStep = 0.25f;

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

// A balloon squeezed between the rising floor and a piece that stands on it can be pushed out under the floor, where
// it could never reach the lock and would lie under the boosters' row for the rest of the level, or be driven into
// the piece. One squeezed between the floor and the end of a plank that hangs down can be flung out sideways, past a
// wall, where nothing would bring it back. The floor is there to lift every balloon of the old room, so such a balloon
// is set down in the room, in the free place nearest to where it was, from the floor up.
void BalloonManager::LiftWhatTheFloorLeftBelow() {
    const Level* room = GameManager::Instance()->currentGameLevel;
    if (!room || !room->Floor()) return;
    const Transform& space = room->transform;
    const float scale = space.WorldScale().x;
    for (Balloon* balloon : GetBalloons()) {
        const Vec3 at = space.InverseTransformPoint(balloon->transform.Position());
        const float radius = balloon->transform.WorldScale().x / scale / 2;
        const QueryFilter solids{.layers = BalloonLayers::Solid, .triggers = false, .ignore = &balloon->object};
        // So is one that the floor drove into a piece that stands on it, as a raised floor does. Balloons that the
        // floor pressed into one another part by themselves where they are.
        const QueryFilter pieces{.layers = solids.layers & ~LayerMask::Of(LayersInt::BALLOON),
                                 .triggers = false,
                                 .ignore = &balloon->object};
        const bool isInAPiece = Physics2D::OverlapCircle(balloon->transform.Position(), radius * scale / 2, pieces);
        const bool isPastAWall = std::abs(at.x) > RoomLayout::HalfWidth;
        if (at.y >= RoomLayout::FloorY && !isPastAWall && !isInAPiece) continue;
        // One wider than the room goes in the middle.
        const float most = std::max(RoomLayout::HalfWidth - radius, 0.f), least = -most;
        const float from = std::clamp(at.x, least, most);
        std::optional<Vec3> spot;
        for (float y = RoomLayout::FloorY + radius + LiftMargin; !spot && y < RoomLayout::RopeY - radius; y += LiftStep)
            for (float aside = 0; !spot && (from - aside >= least || from + aside <= most); aside += LiftStep)
                for (const float x : {from - aside, from + aside}) {
                    const Vec3 place = space.TransformPoint({std::clamp(x, least, most), y, at.z});
                    if (!Physics2D::OverlapCircle(place, radius * scale, solids)) {
                        spot = place;
                        break;
                    }
                }
        balloon->transform.SetPosition(
            spot.value_or(space.TransformPoint({from, RoomLayout::FloorY + radius + LiftMargin, at.z})));
        if (balloon->body) balloon->body->SetVelocity({});
    }
}

// A room that opens with no moves has no last balloon to arm the check, and could be neither played nor lost.
void BalloonManager::OnClimbFinished() {
    LiftWhatTheFloorLeftBelow();
    const CanvasMove* moves = CanvasMove::Instance();
    if (moves && moves->NumberOfMove() <= 0 && !GameManager::Instance()->isLastLevelPortion)
        CheckGameOverOnLastBalloon();
}

}  // namespace Gonflo
