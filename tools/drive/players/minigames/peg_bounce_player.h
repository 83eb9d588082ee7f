#pragma once

#include "drive/players/player.h"
#include "minigames/peg_bounce/mini_game_peg_bounce.h"

namespace Drive {

/// Follows every aim through its first bounces in its head, and takes the one that strikes the most.
class PegBouncePlayer : public Player {
public:
    PegBouncePlayer(Driver& driver, Gonflo::MiniGamePegBounce& game) : Player(driver), game(game) {}

    void Act() override;

private:
    float WorthOfShot(float heading) const;

    Engine::Ref<Gonflo::MiniGamePegBounce> game;
};

}  // namespace Drive
