#pragma once

#include "geometry/curves/bezier_curve.h"

namespace Gonflo {

enum class GRID_TYPE { SQUARE, HEXAGONAL, SUNFLOWER };

/// Fills a closed curve with a regular pattern of points. The outline should be centred on its object's origin.
class BezierPointSpawner : public Engine::Component {
public:
    Engine::Ref<BezierCurve> bezierPath;
    float radiusBetweenPoints = 1;
    Engine::Vec2 shiftPos;
    GRID_TYPE gridType = GRID_TYPE::SQUARE;
    /// Further layers of the pattern, along z.
    int depth = 0;
    /// The last result.
    std::vector<Engine::Vec3> pointList;

    /// The points in the space of `parentTransform` (null: this object's). Nothing without a curve, for a flat one, or
    /// for a spacing that is not positive.
    std::optional<std::vector<Engine::Vec3>> GetPositionsInsidePolygon(
        BezierCurve* bezier, const Engine::Transform* parentTransform = nullptr);
    /// Point number `count` of a spiral that turns by `degree` at each.
    static Engine::Vec2 CalculatePhyllotaxis(float scale, int count, float degree);

private:
    std::vector<Engine::Vec2> Grid(const Engine::Rect& bounds) const;
    std::vector<Engine::Vec2> Sunflower(const Engine::Rect& bounds) const;
};

}  // namespace Gonflo
