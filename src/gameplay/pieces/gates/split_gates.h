#pragma once

#include "engine/physics/contact_listener.h"
#include "gameplay/balloons/balloon.h"

namespace Gonflo {

/// Breaks each released balloon that passes it into smaller ones of the same total value.
class SplitGates : public Engine::Component, public Engine::ContactListener {
public:
    /// Chooses between the two below, both of which are at least 1.
    bool constantValueForSplitBalloons = false;
    int splitBalloonValue = 1;
    int balloonsCountAfterSplit = 2;

    static SplitGates& Build(Engine::Object& root, float width);

    void OnTriggerEnter(const Engine::Contact2D& contact) override;

private:
    void SplitBalloon(const Balloon& balloon);

    std::vector<BalloonHandle> splitBalloons;
};

}  // namespace Gonflo
