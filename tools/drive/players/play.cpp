#include "drive/players/play.h"

#include "drive/arguments.h"
#include "drive/driver.h"
#include "drive/players/chain_loop_player.h"
#include "drive/players/escort_player.h"
#include "drive/players/floor_jump_player.h"
#include "drive/players/invader_player.h"
#include "drive/players/largest_player.h"
#include "drive/players/level_player.h"
#include "drive/players/merge_player.h"
#include "drive/players/pachinko_player.h"
#include "drive/players/splitter_player.h"
#include "drive/players/spring_jump_player.h"
#include "drive/players/zig_zag_player.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/pointer/ui_pointer.h"
#include "engine/ui/ui_survey.h"
#include "gameplay/flow/manager/game_manager.h"
#include "minigames/largest/mini_game_largest.h"
#include "minigames/merge/mini_game_merge.h"

using namespace Engine;
using namespace Gonflo;

namespace Drive {
namespace {

constexpr int MostFrames = 10 * 60 * Driver::FramesPerSecond;
constexpr int GlanceFrames = 20;
constexpr int LoadingFrames = 5 * Driver::FramesPerSecond;

/// The buttons that lead past whatever lies over the game, the most modest first.
constexpr std::string_view WaysOn[] = {"Decline", "Close", "Continue", "Next", "Start", "Play"};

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

std::unique_ptr<Player> ChoosePlayer(Driver& driver) {
    for (const auto make : Players)
        if (auto player = make(driver)) return player;
    return nullptr;
}

bool TapWayOn(Driver& driver) {
    const std::vector<UiSurvey::Target> targets = UiSurvey::ReachableControls();
    for (std::string_view name : WaysOn) {
        const auto target = std::ranges::find(targets, name, &UiSurvey::Target::name);
        if (target == targets.end()) continue;
        driver.Tap(target->point);
        return true;
    }
    return false;
}

/// Spends a moment on what lies over the game, if anything does.
bool ClearTheWay(Driver& driver) {
    if (Input::GetFinger().isDown) return false;
    const Vec2 middle = Screen::Size() / 2.f;
    const bool isCovered = UiPointer::Raycast(middle) != nullptr;
    if (!isCovered && GameManager::Instance()->GameHasStarted()) return false;
    if (!TapWayOn(driver) && !isCovered) return false;
    driver.RunFrames(GlanceFrames);
    return true;
}

}  // namespace

const char* Play(Driver& driver) {
    if (driver.world.IsPaused()) throw CommandError("the app is in the background");
    for (int i = 0; i < LoadingFrames && !GameManager::Instance(); ++i) driver.RunFrames(1);
    const Ref<GameManager> game = GameManager::Instance();
    if (!game) throw CommandError("no level is loaded");

    const std::unique_ptr<Player> player = ChoosePlayer(driver);
    const std::int64_t lastFrame = Time::FrameCount() + MostFrames;
    while (game && Player::IsOpen() && Time::FrameCount() < lastFrame && !driver.world.IsQuitRequested()) {
        const std::int64_t before = Time::FrameCount();
        if (!ClearTheWay(driver)) player->Act();
        if (Time::FrameCount() == before) driver.RunFrames(1);
    }
    if (Input::GetFinger().isDown) Input::LiftFinger();
    return game && game->isSuccess ? "won" : game && game->isGameOver ? "lost" : "stuck";
}

}  // namespace Drive
