/*
 * Scatters samples over the bounding box of a curve, in the curve's space, then keeps those that
 * lie in its polygon and that Allows accepts in world space. The least distance therefore holds
 * before the curve's transform: a curve scaled by 2 spreads its points twice as far. An empty list
 * means that no sample was accepted, while no result means that there was no usable curve.
 */
#include "geometry/spawning/poisson_disc_spawner.h"

#include "engine/physics/physics_2d.h"
#include "geometry/curves/vector_util.h"
#include "geometry/spawning/math_utils.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr int TriesAroundSample = 30;
constexpr float MostCellsAcross = 1000;

/// Bridson's method: new samples grow in a ring around the open ones, and a grid with one to a cell finds the near
/// ones.
std::vector<Vec2> PoissonDiscSamples(const Rect& area, float radius) {
    // Caps the grid at about 1415 cells a side, however small the radius.
    radius = std::max(radius, glm::length(area.Size()) / MostCellsAcross);
    // A cell's diagonal equals the radius, so no cell has to hold two samples, and anything nearer
    // than the radius is at most two cells away.
    const float cellSize = radius / std::sqrt(2.f);
    const auto cellOf = [&](Vec2 point) { return glm::ivec2((point - area.min) / cellSize); };
    const glm::ivec2 cells = cellOf(area.max) + 1;
    std::vector<std::optional<Vec2>> grid(cells.x * cells.y);

    std::vector<Vec2> samples;
    std::vector<Vec2> open;
    const auto tryToAdd = [&](Vec2 point) {
        if (!area.Contains(point)) return false;
        const glm::ivec2 cell = cellOf(point);
        for (int y = std::max(cell.y - 2, 0); y <= std::min(cell.y + 2, cells.y - 1); ++y)
            for (int x = std::max(cell.x - 2, 0); x <= std::min(cell.x + 2, cells.x - 1); ++x)
                if (const auto& other = grid[y * cells.x + x]; other && glm::distance(*other, point) < radius)
                    return false;
        grid[cell.y * cells.x + cell.x] = point;
        samples.push_back(point);
        open.push_back(point);
        return true;
    };

    Random& random = Random::Shared();
    tryToAdd(area.min + area.Size() * Vec2{random.Value(), random.Value()});
    while (!open.empty()) {
        // Swapped to the back, where it can be popped without moving the others.
        std::swap(random.Pick(open), open.back());
        // A copy, because tryToAdd pushes to open and may move its elements.
        const Vec2 centre = open.back();
        bool grew = false;
        for (int i = 0; i < TriesAroundSample && !grew; ++i) {
            const Vec2 direction = DirectionAt(random.Range(0.f, 360.f));
            // The root spreads the tries evenly over the ring's area, from one to two radii out:
            // 2.25 gives 1.5 radii.
            grew = tryToAdd(centre + direction * radius * std::sqrt(random.Range(1.f, 4.f)));
        }
        if (!grew) open.pop_back();
    }
    return samples;
}

}  // namespace

std::optional<std::vector<Vec3>> PoissonDiscSpawner::GetPositionsInsidePolygon() {
    radiusBetweenPoints = std::max(radiusBetweenPoints, minimumRadius);
    if (!bezierPath) bezierPath = object.Get<BezierCurve>();
    return GetPositionsInsidePolygon(bezierPath, radiusBetweenPoints);
}

std::optional<std::vector<Vec3>> PoissonDiscSpawner::GetPositionsInsidePolygon(BezierCurve* bezier, float radius,
                                                                               const Transform* parentTransform) {
    if (!bezier) return std::nullopt;
    const std::vector<Vec2> polygon =
        VectorUtil::ConvertV3ToV2List(bezier->GetBezierPointList(BEZIER_POINT_TYPE::POSITION));
    const auto bounds = MathUtils::BoundsOf(polygon);
    if (!bounds) return std::nullopt;

    const Transform& space = parentTransform ? *parentTransform : transform;
    pointList.clear();
    for (Vec2 sample : PoissonDiscSamples(*bounds, std::max(minimumRadius, radius))) {
        const Vec3 world = bezier->transform.TransformPoint({sample, 0});
        if (MathUtils::ContainsPoint(polygon, sample) && Allows(world))
            pointList.push_back(space.InverseTransformPoint(world));
    }
    return pointList;
}

bool PoissonDiscSpawner::Allows(Vec2 world) const {
    const QueryFilter solids{.triggers = false};
    if (!useRaycastToSpawn || layersToSpawn < 0) return false;
    // At 0 this query is skipped, so a point needs no collider under it.
    if (layersToSpawn > 0 && !Physics2D::OverlapPoint(world, solids)) return false;
    return layersToAvoid <= 0 || !Physics2D::OverlapCircle(world, radiusToTest, solids);
}

}  // namespace Gonflo
