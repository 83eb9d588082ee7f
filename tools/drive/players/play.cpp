/*
 * Plays whatever is loaded until it ends or the frames run out, and names the result. It waits for
 * a game manager, takes the first player in the table whose game is in the scene, and then gives
 * turns in a loop. In each turn the wayfinder comes first, and the player moves only if nothing
 * had to be cleared away. The outcome is read from the manager, which may be gone by then along
 * with its scene.
 */
#include "drive/players/play.h"

#include "drive/arguments.h"
#include "drive/driver.h"
#include "drive/players/climbing/escort_player.h"
#include "drive/players/climbing/floor_jump_player.h"
#include "drive/players/climbing/spring_jump_player.h"
#include "drive/players/climbing/zig_zag_player.h"
#include "drive/players/level_player.h"
#include "drive/players/minigames/balls_in_cups_player.h"
#include "drive/players/minigames/chain_loop_player.h"
#include "drive/players/minigames/invader_player.h"
#include "drive/players/minigames/largest_player.h"
#include "drive/players/minigames/merge_player.h"
#include "drive/players/minigames/pachinko_player.h"
#include "drive/players/minigames/peg_bounce_player.h"
#include "drive/players/minigames/qz_player.h"
#include "drive/players/minigames/splitter_player.h"
#include "drive/players/wayfinder.h"
#include "engine/input/input.h"
#include "gameplay/flow/manager/game_manager.h"
#include "minigames/largest/mini_game_largest.h"
#include "minigames/merge/mini_game_merge.h"
#include "progression/survival/survival_mode_manager.h"

using namespace Engine;
using namespace Gonflo;

namespace Drive {
namespace {

constexpr int LoadingFrames = 5 * Driver::FramesPerSecond;

/// Null unless the scene holds a `Game`.
template <class Game, class GamePlayer>
std::unique_ptr<Player> For(Driver& driver) {
    Game* game = FindInScene<Game>();
    return game ? std::make_unique<GamePlayer>(driver, *game) : nullptr;
}

/// The first that fits plays.
constexpr std::unique_ptr<Player> (*Players[])(Driver&) = {
    // Mini-games
    For<MiniGameChainLoop, ChainLoopPlayer>,
    For<MiniGamePachinko, PachinkoPlayer>,
    For<MiniGameSplitter, SplitterPlayer>,
    For<MiniGameQZ, QZPlayer>,
    For<MiniGameBallsInCups, BallsInCupsPlayer>,
    For<MiniGamePegBounce, PegBouncePlayer>,
    For<MiniGameInvader, InvaderPlayer>,
    For<MiniGameEscort, EscortPlayer>,
    For<MiniGameSpringJump, SpringJumpPlayer>,
    For<MiniGameFloorJump, FloorJumpPlayer>,
    For<MiniGameZigZag, ZigZagPlayer>,
    For<MiniGameLargest, LargestPlayer>,
    For<MiniGameMerge, MergePlayer>,

    // Levels
    For<GameManager, LevelPlayer>,
};

// Order decides here. The entry for `GameManager` has to stay last, because `Play` gets this far
// only with a manager present, and the plain level player would otherwise be taken before a
// mini-game's own.
std::unique_ptr<Player> ChoosePlayer(Driver& driver) {
    for (const auto make : Players)
        if (auto player = make(driver)) return player;
    return nullptr;
}

}  // namespace

const char* Play(Driver& driver, std::int64_t mostFrames) {
    if (driver.world.IsPaused()) throw CommandError("the app is in the background");
    // Frames must run for loading to go on; the wait ends as soon as a manager appears.
    for (int i = 0; i < LoadingFrames && !GameManager::Instance(); ++i) driver.RunFrames(1);
    const Ref<GameManager> game = GameManager::Instance();
    if (!game) throw CommandError("no level is loaded");

    const std::unique_ptr<Player> player = ChoosePlayer(driver);
    Wayfinder wayfinder(driver);
    // Asked before the loop, because the answer is needed after the round's scene has been left.
    const bool isSurvivalRound = SurvivalModeManager::IsPlayingRound();
    // This is checked only between turns, so a turn that waits for many frames can run past it.
    const std::int64_t lastFrame = Time::FrameCount() + mostFrames;
    while (game && Player::IsOpen() && Time::FrameCount() < lastFrame && !driver.world.IsQuitRequested()) {
        const std::int64_t before = Time::FrameCount();
        if (!wayfinder.ClearTheWay()) player->Act();
        // Some turns return without running a frame, as the pachinko player's does while the
        // pieces are moving. The game would then stand still and this loop would never end.
        if (Time::FrameCount() == before) driver.RunFrames(1);
    }
    // Players such as the splitter's hold the finger down between turns, so it can still be down
    // here.
    if (Input::GetFinger().isDown) Input::LiftFinger();
    // Such a round ends by leaving its scene.
    if (isSurvivalRound && !game) return SurvivalModeManager::Instance()->IsSurvivalDefeat() ? "lost" : "won";
    // A timed level that runs out may start again with no game over.
    if (!game || game->isGameOver) return "lost";
    // "stuck" covers both running out of frames and a request to quit.
    return game->isSuccess ? "won" : "stuck";
}

}  // namespace Drive
