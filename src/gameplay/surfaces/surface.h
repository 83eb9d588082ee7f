#pragma once

#include "engine/core/core.h"

namespace Gonflo {

class BezierCurve;
class PolygonExtrusion;

/// No balloon can start or grow in a forbidden surface, and no splat is left on a hole. In every kind but the
/// forbidden one, a balloon follows the finger sluggishly.
enum class ESurfaceType { FORBIDDEN, WATER, HOLE, STAR, DANGEROUS, SPEEDUP_MOVING, SPEEDUP_INFLATING, MULTIPLIER };

/// A zone of a room, outlined by a curve.
class Surface : public Engine::Component {
public:
    ESurfaceType eSurfaceType = ESurfaceType::FORBIDDEN;
    /// Both are found among the children when not set.
    Engine::Ref<BezierCurve> curve;
    Engine::Ref<PolygonExtrusion> polygonExtrusion;

    /// Whether a world point is inside the outline and in none of its holes. Always, without a curve.
    bool ContainsPoint(Engine::Vec3 point) const;

protected:
    void Awake() override;
};

}  // namespace Gonflo
