#pragma once

#include "gameplay/enemies/enemy.h"

namespace Gonflo {

class MBTweenAnimation;

/// An urchin that stays where it is, and is harmless while its spikes are drawn in.
class SpikesToggle : public Enemy {
public:
    /// In seconds.
    float initialDelay = 0;
    float spikesTime = 1.5f;
    float noSpikesTime = 2.5f;
    /// Also pops released balloons, which costs no move.
    bool destroyAllBalloons = false;

    static SpikesToggle& Build(Engine::Object& root, bool destroyAllBalloons);

    void OnCollisionWithBalloon(Balloon* balloon) override;

private:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    Engine::Routine SpikesToggleRoutine();
    void SetSpikes(bool out);

    /// Its end state has the spikes out, its begin state drawn in.
    Engine::Ref<MBTweenAnimation> toggleAnimation;
    bool isSpikesActive = false;
};

}  // namespace Gonflo
