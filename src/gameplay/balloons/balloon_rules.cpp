/*
 * Looks up the settings of the room being played, and falls back on the defaults when the manager,
 * the room or its component is absent.
 */
#include "gameplay/balloons/balloon_rules.h"

#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/flow/room/level.h"

namespace Gonflo {

BalloonRules::Settings BalloonRules::OfCurrentRoom() {
    const GameManager* game = GameManager::Instance();
    const auto* rules = game && game->currentGameLevel ? game->currentGameLevel->object.Get<BalloonRules>() : nullptr;
    return rules ? rules->settings : Settings();
}

}  // namespace Gonflo
