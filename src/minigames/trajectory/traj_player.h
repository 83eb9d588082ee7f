#pragma once

#include "engine/core/core.h"
#include "engine/physics/physics_2d.h"

namespace Engine {
class LineRenderer;
}

namespace Gonflo {

/// The points of a throw, a tenth of a second apart. The last is the first that comes near something `stoppers` sees.
std::vector<Engine::Vec2> SimulateArc(Engine::Vec2 start, Engine::Vec2 velocity, float gravity, float seconds,
                                      const Engine::QueryFilter& stoppers);
/// Lays `line` through those points of the plane of play.
void ShowPoints(Engine::LineRenderer& line, const std::vector<Engine::Vec2>& points);

/// Shows where a shot along its object's up direction would fly.
class Traj_Player : public Engine::Component {
public:
    /// The one on its object, unless set.
    Engine::Ref<Engine::LineRenderer> lineRenderer;

    /// The shot leaves at `force` / `mass` units a second, and `gravity` acts along the world's y.
    void DrawTrajectory(float duration, float mass, float force, float gravity, Engine::LayerMask layerMask);
    void Clear();

private:
    void Awake() override;
};

}  // namespace Gonflo
