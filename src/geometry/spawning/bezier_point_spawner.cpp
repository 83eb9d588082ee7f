/*
 * Lays a pattern over the bounds of a curve, in the curve's own space, and drops the points
 * outside its polygon. What is left is repeated for each layer and carried through world space
 * into the target's. Grid and Sunflower may overshoot the bounds, since the polygon test removes
 * the surplus.
 */
#include "geometry/spawning/bezier_point_spawner.h"

#include "geometry/curves/vector_util.h"
#include "geometry/spawning/math_utils.h"

using namespace Engine;

namespace Gonflo {
namespace {

// Half the square root of 3: with every second row shifted by half a spacing, neighbours in
// adjacent rows are one spacing apart too.
constexpr float HexagonalRowShare = 0.8660254f;
constexpr float GoldenAngle = 137.5f;
// The corner of a centred square lies 1.41 half-widths out, so a spiral that reaches 1.5 takes it
// in.
constexpr float SunflowerReach = 1.5f;
constexpr std::size_t MostPatternPoints = 1'000'000;

}  // namespace

std::optional<std::vector<Vec3>> BezierPointSpawner::GetPositionsInsidePolygon(BezierCurve* bezier,
                                                                               const Transform* parentTransform) {
    if (!bezier || !(radiusBetweenPoints > 0)) return std::nullopt;
    const std::vector<Vec2> polygon =
        VectorUtil::ConvertV3ToV2List(bezier->GetBezierPointList(BEZIER_POINT_TYPE::POSITION));
    const auto bounds = MathUtils::BoundsOf(polygon);
    if (!bounds) return std::nullopt;

    std::vector<Vec2> pattern = gridType == GRID_TYPE::SUNFLOWER ? Sunflower(*bounds) : Grid(*bounds);
    std::erase_if(pattern, [&](Vec2 point) { return !MathUtils::ContainsPoint(polygon, point); });

    const Transform& space = parentTransform ? *parentTransform : transform;
    // Cleared only now, so a call that returns nothing keeps the earlier list.
    pointList.clear();
    for (int layer = 0; layer <= std::max(depth, 0); ++layer)
        for (Vec2 point : pattern)
            pointList.push_back(space.InverseTransformPoint(
                bezier->transform.TransformPoint({point, float(layer) * radiusBetweenPoints})));
    return pointList;
}

std::vector<Vec2> BezierPointSpawner::Grid(const Rect& bounds) const {
    const float spacing = radiusBetweenPoints;
    const bool isHexagonal = gridType == GRID_TYPE::HEXAGONAL;
    const Vec2 first = bounds.min + spacing / 2 + shiftPos;
    // For a centred outline from -5 to 5 this is 15, well past the edge.
    const Vec2 limit = bounds.max - 2.f * bounds.min;

    std::vector<Vec2> points;
    Vec2 point = first;
    for (int row = 0; row == 0 || (point.y <= limit.y && points.size() < MostPatternPoints); ++row) {
        point.x = first.x + (isHexagonal && row % 2 ? spacing / 2 : 0);
        do {
            points.push_back(point);
            point.x += spacing;
        } while (point.x <= limit.x && points.size() < MostPatternPoints);
        point.y += isHexagonal ? spacing * HexagonalRowShare : spacing;
    }
    return points;
}

std::vector<Vec2> BezierPointSpawner::Sunflower(const Rect& bounds) const {
    const Rect goal{bounds.min * SunflowerReach, bounds.max * SunflowerReach};
    Rect reached{Vec2(INFINITY), Vec2(-INFINITY)};
    const auto isCovered = [&] {
        return reached.min.x < goal.min.x && reached.min.y < goal.min.y && reached.max.x > goal.max.x &&
               reached.max.y > goal.max.y;
    };
    std::vector<Vec2> points;
    while (!isCovered() && points.size() < MostPatternPoints) {
        points.push_back(CalculatePhyllotaxis(radiusBetweenPoints, int(points.size()), GoldenAngle) + shiftPos);
        reached = {glm::min(reached.min, points.back()), glm::max(reached.max, points.back())};
    }
    return points;
}

Vec2 BezierPointSpawner::CalculatePhyllotaxis(float scale, int count, float degree) {
    // Distance grows with the root of the number, which keeps the density even: with a scale of 1
    // and 137.5 degrees, point 4 lies 2 out at 550, that is 190, degrees.
    return DirectionAt(degree * float(count)) * (scale * std::sqrt(float(count)));
}

}  // namespace Gonflo
