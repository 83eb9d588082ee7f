/*
 * Makes rooms and mini-games available by name. Rooms share one reader, which loads them from
 * files on demand, while each mini-game class is registered under its own key. `Assemble` calls
 * this before it requests the boot scene, so that the names can be looked up as soon as a scene
 * runs.
 */
#include "app/lists/lists.h"
#include "framework/utility/qz_resources.h"
#include "gameplay/flow/room/level.h"
#include "gameplay/rooms/room_loader.h"
#include "minigames/balls_in_cups/mini_game_balls_in_cups.h"
#include "minigames/chain_loop/mini_game_chain_loop.h"
#include "minigames/escort/mini_game_escort.h"
#include "minigames/floor_jump/mini_game_floor_jump.h"
#include "minigames/invader/mini_game_invader.h"
#include "minigames/largest/mini_game_largest.h"
#include "minigames/merge/mini_game_merge.h"
#include "minigames/pachinko/mini_game_pachinko.h"
#include "minigames/peg_bounce/mini_game_peg_bounce.h"
#include "minigames/qz/mini_game_qz.h"
#include "minigames/splitter/mini_game_splitter.h"
#include "minigames/spring_jump/mini_game_spring_jump.h"
#include "minigames/survival/mini_game_survival.h"
#include "minigames/zig_zag/mini_game_zig_zag.h"

namespace Gonflo {

void RegisterTemplates() {
    // A room that no template is registered for is read from its file, when a level first asks for it.
    QZResources::RegisterFiles<Level>(RoomLoader::ReadRoom);
    // The string is the key, and is independent of the class name. Renaming a class leaves lookups
    // alone, but changing the string breaks whatever still asks for the old one. A new mini-game
    // needs its header above and a line here.
    MiniGameLevel::Register<MiniGameChainLoop>("ChainLoop");
    MiniGameLevel::Register<MiniGamePachinko>("Pachinko");
    MiniGameLevel::Register<MiniGameSplitter>("Splitter");
    MiniGameLevel::Register<MiniGameQZ>("QZ");
    MiniGameLevel::Register<MiniGameBallsInCups>("BallsInCups");
    MiniGameLevel::Register<MiniGamePegBounce>("PegBounce");
    MiniGameLevel::Register<MiniGameInvader>("Invader");
    MiniGameLevel::Register<MiniGameEscort>("Escort");
    MiniGameLevel::Register<MiniGameSpringJump>("SpringJump");
    MiniGameLevel::Register<MiniGameFloorJump>("FloorJump");
    MiniGameLevel::Register<MiniGameZigZag>("ZigZag");
    MiniGameLevel::Register<MiniGameLargest>("Largest");
    MiniGameLevel::Register<MiniGameMerge>("Merge");
    MiniGameLevel::Register<MiniGameSurvival>("Survival");
}

}  // namespace Gonflo
