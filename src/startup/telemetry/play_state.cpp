/*
 * Takes a snapshot of the game in play from the objects that hold its parts. Where the game
 * manager, move counter or shop does not exist, its fields keep their defaults.
 */
#include "startup/telemetry/play_state.h"

#include "economy/shop/shop_manager.h"
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/flow/moves/canvas_move.h"
#include "gameplay/flow/room/level.h"
#include "minigames/menu/mini_game_slot.h"

namespace Gonflo {

PlayState PlayState::Current() {
    PlayState play;
    play.loadedLevel = GameManager::GetLoadedLevel();
    // A game can exist with no level object; the room then stays 0 with an empty name.
    if (const GameManager* game = GameManager::Instance(); game && game->currentGameLevel) {
        play.roomIndex = game->CurrentLevelIndex();
        play.roomName = game->currentGameLevel->object.name;
    }
    play.miniGameName = MiniGameSlot::LoadedMiniGameName();
    if (const CanvasMove* counter = CanvasMove::Instance()) play.movesLeft = counter->NumberOfMove();
    if (const ShopManager* shop = ShopManager::Instance()) {
        play.shapeMeshName = shop->ShapeName();
        play.skinMaterialName = shop->ColorName();
    }
    return play;
}

}  // namespace Gonflo
