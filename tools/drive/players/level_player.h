#pragma once

#include <optional>

#include "drive/players/player.h"
#include "drive/players/room_survey.h"
#include "engine/core/math/random.h"
#include "engine/core/ref.h"

namespace Gonflo {
class GameManager;
}

namespace Drive {

/// Plays rooms with a rope: waits for a moment at which a large balloon can grow unharmed, and lets go in time.
class LevelPlayer : public GamePlayer<Gonflo::GameManager> {
public:
    using GamePlayer::GamePlayer;

    void Act() override;

protected:
    /// Looks for the best place for a balloon of up to `wantedSize` across, for a few seconds at most.
    std::optional<Spot> AwaitOpening(float wantedSize);
    /// Whether a balloon started there now would reach its size with every hazard `margin` away.
    static bool CanGrowUnharmed(const Spot& spot, float margin);
    /// Holds until the balloon has the spot's size, stops growing or is about to be hit.
    void Inflate(const Spot& spot);
    /// Until the balloons in flight have arrived, or the room is over.
    void AwaitCalm();
    /// Whether a balloon can be started now.
    bool IsRoomInPlay() const;

private:
    /// Taps anywhere, to spend the moves that are left in a room with no space.
    void Jab();

    int fruitlessLooks = 0;
    Engine::Random jabs = Engine::Random::Fresh();
};

}  // namespace Drive
