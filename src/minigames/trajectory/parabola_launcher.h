#pragma once

#include "engine/core/core.h"
#include "minigames/trajectory/parabola.h"

namespace Gonflo {

class ParabolaViewer;

/// A launcher for trying arcs out: the arrow keys turn it, and the higher it aims the farther it throws.
class ParabolaTest : public Engine::Component {
public:
    Parabola parabola;
    float rangeMin = 2;
    float rangeMax = 10;
    /// In degrees a second.
    float rotSpeed = 50;
    /// Where the arc starts.
    Engine::Ref<Engine::Object> arrowSpawn;
    /// How far yaw and pitch may go below and above their first values, in degrees.
    Engine::Vec2 hLimit;
    Engine::Vec2 vLimit;
    bool testCollision = false;
    bool refine = false;
    int resolution = 30;
    Engine::Ref<ParabolaViewer> parabolaViewer;

private:
    void Awake() override;
    void Update() override;

    Engine::Vec3 initialEuler;
    float pitch = 0;
    float yaw = 0;
};

}  // namespace Gonflo
