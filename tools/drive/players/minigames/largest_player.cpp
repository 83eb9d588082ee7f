/*
 * Borrows the room play of LevelPlayer but inflates only towards one fixed size, the target's
 * scale and a little over, worked out on construction.
 */
#include "drive/players/minigames/largest_player.h"

#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/locks/rope_base.h"
#include "minigames/largest/mini_game_largest.h"

using namespace Gonflo;

namespace Drive {
namespace {

constexpr float SpareSize = 0.1f;
constexpr float Margin = 0.3f;

}  // namespace

LargestPlayer::LargestPlayer(Driver& driver, MiniGameLargest& largest)
    : LevelPlayer(driver, *GameManager::Instance()),
      wantedSize(Balloon::GetBalloonScale(largest.Target()) + SpareSize) {}

void LargestPlayer::Act() {
    if (!game->GameHasStarted()) return LevelPlayer::Act();
    const BalloonManager& balloons = *BalloonManager::Instance();
    if (!IsRoomInPlay() || balloons.CurrentRope()->value <= 0) return;

    const std::optional<Spot> spot = AwaitOpening(wantedSize);
    // AwaitOpening settles for less as its patience runs out, so the size and the time to reach it
    // are checked again.
    if (spot && spot->size >= wantedSize && CanGrowUnharmed(*spot, Margin)) Inflate(*spot);
}

}  // namespace Drive
