/*
 * Takes the held balloon away when an enemy hits it, charges moves for the hit, and decides when
 * running out of moves ends the level. OnEnemyCollision ends the balloon and leaves the cost to
 * ChargeEnemyHit. The last-balloon check is separate: CheckGameOverOnLastBalloon arms it through
 * checkGameOver and lastBalloonTimer, and RunLastBalloonCheck has to be called repeatedly to
 * notice that the wait is over.
 */
#include "engine/render/mesh/mesh_renderer.h"
#include "framework/events/game_events.h"
#include "framework/haptics/haptic_helper.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/balloons/balloon_rules.h"
#include "gameplay/balloons/effects/pop_effects.h"
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/flow/moves/canvas_move.h"
#include "gameplay/locks/rope_base.h"
#include "gameplay/surfaces/surface.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/global_variables.h"
#include "startup/telemetry/game_stats.h"

using namespace Engine;

namespace Gonflo {
namespace {

/// Long enough for a balloon to rise from the floor to the rope.
constexpr float LastBalloonWait = 2;

int MovesLostOnHit() {
    const ABTestHandlerSO& remote = ABTestHandlerSO::Instance();
    const MovesDifficultyTest& difficulty = remote.movesDifficulty;
    if (!difficulty.isEnabled) return remote.lostMovesByEnemy;
    return GameManager::IsChokePoint() ? difficulty.moveLostOnHitChoke : difficulty.moveLostOnHit;
}

/// A mini-game decides for itself when it is lost.
void LoseLevel() {
    if (ABTestHandlerSO::Instance().MINIGAMES && GlobalVariables::Instance().IsMiniGameMode()) return;
    GameManager::Instance()->OnGameOver();
}

}  // namespace

void BalloonManager::OnEnemyCollision() {
    if (!currentBalloon) return;
    Balloon& balloon = *currentBalloon;
    const Vec3 position = balloon.transform.Position();
    const Color color = PopEffects::ColorAt(*balloon.renderers.front()->SharedMaterial(), position.y);
    // Copied before the event below, so that tracking does not depend on what listeners do with
    // the balloon.
    const int value = balloon.balloonValue;

    HapticHelper::HeavyImpact();
    PopEffects::Flash(color);
    const Surface* surface = SurfaceAt(position);
    if (!surface || surface->eSurfaceType != ESurfaceType::HOLE)
        PopEffects::Splatter(position, balloon.Scale(), color, GetSplatOrder(true));
    PopEffects::CountPop();
    Framework::Events().onBalloonCreatedButDestroyed.Raise(&balloon);
    TrackBalloonFinished(value, false);
    ChargeEnemyHit();
    currentBalloon = {};
}

void BalloonManager::ChargeEnemyHit() {
    CanvasMove* moves = CanvasMove::Instance();
    // Without a move counter there is nothing to charge, so a single hit goes straight to losing
    // the level.
    if (!moves) {
        LoseLevel();
        UnsubscribeTouch();
        return;
    }
    if (CanvasMove::CountsMoves()) {
        const int lost = MovesLostOnHit();
        moves->SetNumberOfMove(TruncateToInt(double(moves->NumberOfMove()) - lost));
        GameStats::LostMovesFromEnemy(lost);
    }
    // Tested before the low-move warning, so that a level lost by this hit does not raise it as
    // well.
    if (moves->NumberOfMove() <= 0 || moves->isGameOver)
        LoseLevel();
    else if (moves->NumberOfMove() <= CanvasMove::LowMoves)
        Framework::Events().onLowMove.Raise(moves->NumberOfMove());
}

void BalloonManager::CheckGameOverOnLastBalloon() {
    // A wait that is already running is left alone, whereas the overload with a time restarts it.
    if (!checkGameOver) CheckGameOverOnLastBalloon(LastBalloonWait);
}

void BalloonManager::CheckGameOverOnLastBalloon(float timeToWait) {
    checkGameOver = true;
    lastBalloonTimer = Time::SinceSceneLoad() + timeToWait;
}

void BalloonManager::RunLastBalloonCheck() {
    if (!checkGameOver || Time::SinceSceneLoad() <= lastBalloonTimer) return;
    if (!GlobalVariables::Instance().IsNormalMode() && !BalloonRules::OfCurrentRoom().checkLastBalloon) return;

    const CanvasMove* moves = CanvasMove::Instance();
    // Moves gained during the wait disarm the check. Otherwise it stays armed, and an active rope
    // is asked again on each call.
    if (moves && moves->NumberOfMove() > 0)
        checkGameOver = false;
    else if (currentRope && currentRope->active)
        currentRope->CheckGameOver();
}

}  // namespace Gonflo
