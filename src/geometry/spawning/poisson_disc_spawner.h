#pragma once

#include "geometry/curves/bezier_curve.h"

namespace Gonflo {

/// Fills a closed curve with random points that keep a least distance from one another.
class PoissonDiscSpawner : public Engine::Component {
public:
    /// Taken from the same object when it is not set.
    Engine::Ref<BezierCurve> bezierPath;
    float radiusBetweenPoints = 1;
    float minimumRadius = 0.05f;
    /// Without it no point is kept.
    bool useRaycastToSpawn = false;
    /// Above 0, a point must lie in a solid collider; below 0 none is kept. The mask does not choose the layers.
    int layersToSpawn = 0;
    /// Above 0, no solid collider may come within `radiusToTest` of a point. Nor does this mask choose the layers.
    int layersToAvoid = 0;
    float radiusToTest = 0.25f;
    /// The last result.
    std::vector<Engine::Vec3> pointList;

    /// For its own curve and spacing, in its own space.
    std::optional<std::vector<Engine::Vec3>> GetPositionsInsidePolygon();
    /// The points in the space of `parentTransform` (null: this object's). Nothing without a curve, or for a flat one.
    std::optional<std::vector<Engine::Vec3>> GetPositionsInsidePolygon(
        BezierCurve* bezier, float radius, const Engine::Transform* parentTransform = nullptr);

private:
    bool Allows(Engine::Vec2 world) const;
};

}  // namespace Gonflo
