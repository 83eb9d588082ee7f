#pragma once

#include "minigames/base/mini_game_level.h"

namespace Gonflo {

/// The lock closes again each time it is broken, and each wave adds an enemy. Reaching the target wave wins.
class MiniGameSurvival : public MiniGameLevel {
public:
    /// Wins the game when that wave is the one to reach.
    bool CheckSuccess(int currentWave);

    void OnBalloonCreated(Balloon& balloon) override;

private:
    void Build() override;
    void Start() override;
    void OnBalloonCreatedButDestroyed(Balloon*) override;

    bool enableGravityForBalloons = true;
    int targetWave = 0;
};

}  // namespace Gonflo
