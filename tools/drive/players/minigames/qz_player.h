#pragma once

#include <map>

#include "drive/players/player.h"
#include "minigames/qz/mini_game_qz.h"

namespace Drive {

/// Watches how fast each pin and burr goes round, and taps when none will be near the line of fire.
class QZPlayer : public GamePlayer<Gonflo::MiniGameQZ> {
public:
    using GamePlayer::GamePlayer;

    void Act() override;

private:
    /// The degrees from the line of fire of all that must not be hit, by identity.
    std::map<std::uint64_t, float> Bearings() const;

    int framesWaited = 0;
};

}  // namespace Drive
