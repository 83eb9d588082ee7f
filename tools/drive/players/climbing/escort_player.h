#pragma once

#include "drive/players/player.h"
#include "minigames/escort/mini_game_escort.h"

namespace Drive {

/// Sweeps the shield from side to side, ahead of the balloon.
class EscortPlayer : public GamePlayer<Gonflo::MiniGameEscort> {
public:
    using GamePlayer::GamePlayer;

    void Act() override;
};

}  // namespace Drive
