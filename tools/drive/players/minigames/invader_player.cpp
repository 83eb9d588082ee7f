/*
 * Picks the lowest block that the balloons below it won't pay off, starts a balloon under it and
 * holds until its value covers the rest.
 */
#include "drive/players/minigames/invader_player.h"

#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/locks/enemy_block.h"

using namespace Engine;
using namespace Gonflo;

namespace Drive {
namespace {

constexpr float HighestTarget = 7.5f;
constexpr float LowestStart = -5.4f;
constexpr float RunUp = 4;
constexpr float HalfLane = 1;
constexpr int MostHoldFrames = 100;

/// What the block will still ask once the balloons under it have arrived.
int Unpaid(const EnemyBlock& block) {
    // A block of 5 with a balloon of 2 beneath it still asks 3.
    int unpaid = block.value;
    for (const Balloon* balloon : BalloonManager::Instance()->GetBalloons()) {
        const Vec2 way = block.transform.Position2D() - balloon->transform.Position2D();
        if (std::abs(way.x) < HalfLane && way.y > 0) unpaid -= balloon->balloonValue;
    }
    return unpaid;
}

const EnemyBlock* LowestUnpaid(const MiniGameInvader& game) {
    const EnemyBlock* lowest = nullptr;
    for (const EnemyBlock* block : game.object.GetAllInChildren<EnemyBlock>()) {
        const float limit = lowest ? lowest->transform.Position().y : HighestTarget;
        if (block->transform.Position().y < limit && Unpaid(*block) > 0) lowest = block;
    }
    return lowest;
}

}  // namespace

void InvaderPlayer::Act() {
    const EnemyBlock* block = LowestUnpaid(*game);
    if (!block) return;
    // Read before the press, so that the new balloon can't count against its own target.
    const int wanted = Unpaid(*block);
    const Vec2 target = block->transform.Position2D();
    // A target at 6 would give 2 and is started from 0; one at -3 would give -7 and is started
    // from -5.4.
    Press({target.x, Clamp(target.y - RunUp, LowestStart, 0)});

    const BalloonHandle balloon = BalloonManager::Instance()->CurrentBalloon();
    for (int i = 0; i < MostHoldFrames && balloon && balloon->balloonValue < wanted && IsOpen(); ++i) Wait();
    Lift();
    Wait(12);
}

}  // namespace Drive
