/*
 * A trigger box that lets things pass through it and reacts only to those with a ball component:
 * the game is lost and the ball bursts. Anything else that enters is ignored.
 */
#include "minigames/balls_in_cups/balloons_in_cups_destroyer.h"

#include "engine/physics/colliders.h"
#include "minigames/balls_in_cups/balloon_balls_in_cups.h"
#include "minigames/base/mini_game_level.h"
#include "startup/config/constants.h"

using namespace Engine;

namespace Gonflo {

BalloonsInCupsDestroyer& BalloonsInCupsDestroyer::Build(Object& root, MiniGameLevel& game, Vec2 size) {
    root.SetLayer(LayersInt::SURFACE);
    root.Add<BoxCollider2D>(size).SetTrigger(true);
    auto& zone = root.Add<BalloonsInCupsDestroyer>();
    zone.game = game;
    return zone;
}

void BalloonsInCupsDestroyer::OnTriggerEnter(const Contact2D& contact) {
    auto* ball = contact.other.object.Get<BalloonBallsInCups>();
    if (!ball) return;
    game->DoGameOver();
    ball->Burst();
}

}  // namespace Gonflo
