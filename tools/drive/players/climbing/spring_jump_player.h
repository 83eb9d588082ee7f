#pragma once

#include "drive/players/player.h"
#include "minigames/spring_jump/mini_game_spring_jump.h"

namespace Drive {

/// Steers round the hazards onto the highest platform that the bounce can reach.
class SpringJumpPlayer : public Player {
public:
    SpringJumpPlayer(Driver& driver, Gonflo::MiniGameSpringJump& game) : Player(driver), game(game) {}

    void Act() override;

private:
    Engine::Ref<Gonflo::MiniGameSpringJump> game;
};

}  // namespace Drive
