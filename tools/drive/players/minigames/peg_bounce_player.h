#pragma once

#include "drive/players/player.h"
#include "minigames/peg_bounce/mini_game_peg_bounce.h"

namespace Drive {

/// Follows every aim through its first bounces in its head, and takes the one that strikes the most.
class PegBouncePlayer : public GamePlayer<Gonflo::MiniGamePegBounce> {
public:
    using GamePlayer::GamePlayer;

    void Act() override;

private:
    float WorthOfShot(float heading) const;
};

}  // namespace Drive
