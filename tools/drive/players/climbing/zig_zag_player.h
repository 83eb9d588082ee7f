#pragma once

#include "drive/players/player.h"
#include "minigames/zig_zag/mini_game_zig_zag.h"

namespace Drive {

/// Picks the slant that keeps farthest from the hazards ahead.
class ZigZagPlayer : public Player {
public:
    ZigZagPlayer(Driver& driver, Gonflo::MiniGameZigZag& game) : Player(driver), game(game) {}

    void Act() override;

private:
    Engine::Ref<Gonflo::MiniGameZigZag> game;
};

}  // namespace Drive
