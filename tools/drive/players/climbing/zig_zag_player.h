#pragma once

#include "drive/players/player.h"
#include "minigames/zig_zag/mini_game_zig_zag.h"

namespace Drive {

/// Picks the slant that keeps farthest from the hazards ahead.
class ZigZagPlayer : public GamePlayer<Gonflo::MiniGameZigZag> {
public:
    using GamePlayer::GamePlayer;

    void Act() override;
};

}  // namespace Drive
