#pragma once

#include "drive/players/level_player.h"

namespace Gonflo {
class MiniGameLargest;
}

namespace Drive {

/// Starts a balloon only when it can grow to the target unharmed.
class LargestPlayer : public LevelPlayer {
public:
    LargestPlayer(Driver& driver, Gonflo::MiniGameLargest& largest);

    void Act() override;

private:
    float wantedSize;
};

}  // namespace Drive
