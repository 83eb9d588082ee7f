#pragma once

#include "engine/physics/contact_listener.h"
#include "gameplay/surfaces/surface.h"

namespace Gonflo {

/// Slows whatever is in it. Its object needs a body, to hear the trigger under it.
class WaterSurface : public Surface, public Engine::ContactListener {
public:
    /// Over enemies and crates, under a balloon's number.
    static constexpr int SortingOrder = 200;

    float ballDrag = 10;
    float enemySpeedRatio = 0.5f;
    /// Other bodies are slowed towards this speed.
    float rigidbodySpeed = 0.5f;

    void OnTriggerStay(const Engine::Contact2D& contact) override;
    void OnTriggerExit(const Engine::Contact2D& contact) override;
};

}  // namespace Gonflo
