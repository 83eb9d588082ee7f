#pragma once

#include "drive/players/player.h"
#include "minigames/floor_jump/mini_game_floor_jump.h"

namespace Drive {

/// Jumps when it can see a safe way on through the next few floors.
class FloorJumpPlayer : public Player {
public:
    FloorJumpPlayer(Driver& driver, Gonflo::MiniGameFloorJump& game) : Player(driver), game(game) {}

    void Act() override;

private:
    Engine::Ref<Gonflo::MiniGameFloorJump> game;
};

}  // namespace Drive
