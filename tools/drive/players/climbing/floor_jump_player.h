#pragma once

#include "drive/players/player.h"
#include "minigames/floor_jump/mini_game_floor_jump.h"

namespace Drive {

/// Jumps when it can see a safe way on through the next few floors.
class FloorJumpPlayer : public GamePlayer<Gonflo::MiniGameFloorJump> {
public:
    using GamePlayer::GamePlayer;

    void Act() override;
};

}  // namespace Drive
