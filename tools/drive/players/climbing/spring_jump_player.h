#pragma once

#include "drive/players/player.h"
#include "minigames/spring_jump/mini_game_spring_jump.h"

namespace Drive {

/// Steers round the hazards onto the highest platform that the bounce can reach.
class SpringJumpPlayer : public GamePlayer<Gonflo::MiniGameSpringJump> {
public:
    using GamePlayer::GamePlayer;

    void Act() override;
};

}  // namespace Drive
