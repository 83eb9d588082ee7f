#pragma once

#include "drive/players/player.h"
#include "minigames/invader/mini_game_invader.h"

namespace Drive {

/// Sends a balloon of just the right value at the lowest block that none is on its way to.
class InvaderPlayer : public GamePlayer<Gonflo::MiniGameInvader> {
public:
    using GamePlayer::GamePlayer;

    void Act() override;
};

}  // namespace Drive
