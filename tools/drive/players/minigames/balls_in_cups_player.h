#pragma once

#include "drive/players/player.h"
#include "minigames/balls_in_cups/mini_game_balls_in_cups.h"

namespace Drive {

/// Lets the balls settle, makes the least tilt that pours one towards its cup, and levels the scoops again.
class BallsInCupsPlayer : public GamePlayer<Gonflo::MiniGameBallsInCups> {
public:
    using GamePlayer::GamePlayer;

    void Act() override;

private:
    /// The turn at which this ball starts to leave its scoop on the side of its cup.
    float SpillAngle(const Gonflo::BalloonBallsInCups& ball) const;
    /// Drags for one frame towards that turn. Gives whether it is reached.
    bool Steer(float angle);
};

}  // namespace Drive
