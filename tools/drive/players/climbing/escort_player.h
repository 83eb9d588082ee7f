#pragma once

#include "drive/players/player.h"
#include "minigames/escort/mini_game_escort.h"

namespace Drive {

/// Sweeps the shield from side to side, ahead of the balloon.
class EscortPlayer : public Player {
public:
    EscortPlayer(Driver& driver, Gonflo::MiniGameEscort& game) : Player(driver), game(game) {}

    void Act() override;

private:
    Engine::Ref<Gonflo::MiniGameEscort> game;
};

}  // namespace Drive
