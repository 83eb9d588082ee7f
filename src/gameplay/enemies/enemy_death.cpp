/*
 * Carries out the burst that TrackConfinement calls for: effects first, then rewards, then
 * removal. Explode stops the enemy, leaves paint in its colour, and pays coins and moves through
 * PayForKill and GainMoves if the level is still undecided.
 */
#include "engine/render/renderer.h"
#include "framework/haptics/haptic_helper.h"
#include "framework/utility/saved_values.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/balloons/effects/balloon_coins.h"
#include "gameplay/balloons/effects/pop_effects.h"
#include "gameplay/balloons/qz_pool_manager.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/flow/moves/canvas_move.h"
#include "gameplay/flow/moves/move_grant.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/juiciness.h"
#include "startup/telemetry/game_global_stats.h"
#include "startup/telemetry/game_stats.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr Framework::GlobalSavedInt WinStarsByEnemy{"winStarsByEnemy", 5};
constexpr float BannerSpeed = 1.6f;

}  // namespace

void Enemy::Explode() {
    GameManager* game = GameManager::Instance();
    if (game) ++game->numberOfEnemyKilled;
    StopEnemy();
    IsJuicy() ? HapticHelper::Success() : HapticHelper::MediumImpact();
    if (bodyRenderer) LeaveSplat();
    // A kill after the level is won or lost still counts in the statistics, but earns no coins or
    // moves.
    if (game && !game->isSuccess && !game->isGameOver && CanvasMove::Instance()) {
        PayForKill();
        GainMoves();
    }
    // Comes after the effects and the payment, which read the enemy's position. The object is
    // switched off, not destroyed.
    object.SetActive(false);
    GameGlobalStats::OnEnemyKilled();
}

void Enemy::LeaveSplat() {
    const Color color = bodyRenderer->MaterialColor();
    BalloonManager* balloons = BalloonManager::Instance();
    // The enemy's own scale sets the size of the paint, not the swollen scale of its visual.
    // Without a balloon manager the order is -1.
    PopEffects::Splatter(transform.Position2D(), transform.LocalScale().x, color,
                         balloons ? balloons->GetSplatOrder(true) : -1);
    QZPoolManager::Instance().SpawnSplash(transform.Position(), color);
}

void Enemy::PayForKill() {
    const float bankingDelay = ABTestHandlerSO::Instance().KILL_ENEMY_FASTER ? 2 : 1;
    BalloonCoins::Pay(WinStarsByEnemy.Get(), transform.Position(), {}, bankingDelay);
}

void Enemy::GainMoves() {
    const int moves = ABTestHandlerSO::Instance().quickWinsV1.GainedMovesAfterKillingEnemy;
    // A tuning of 0 or less turns the reward off, banner and statistics included.
    if (moves <= 0) return;
    GameStats::AddGainedMoves(moves);
    GrantMoves(moves, BannerSpeed);
}

}  // namespace Gonflo
