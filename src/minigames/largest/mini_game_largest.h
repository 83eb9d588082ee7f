#pragma once

#include "minigames/base/mini_game_level.h"

namespace Gonflo {

class RopeOneBalloon;

/// One balloon has to be worth the whole lock. Any smaller one bursts as it is let go.
class MiniGameLargest : public MiniGameLevel {
public:
    int Target() const { return target; }

    void OnBalloonCreated(Balloon& balloon) override;

private:
    void Build() override;
    void Update() override;
    void OnBalloonCreatedButDestroyed(Balloon*) override;

    Engine::Ref<RopeOneBalloon> rope;
    int target = 0;
};

}  // namespace Gonflo
