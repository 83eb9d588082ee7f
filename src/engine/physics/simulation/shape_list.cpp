/*
 * Builds Box2D circles and polygons in a body's space from shapes given in a collider's. The
 * public Add methods map sizes and corners through `placement` and pass them on to
 * `AddPlacedCircle` or `AddPlacedConvex`, which silently drop what cannot be simulated, so `Count`
 * may be lower than the number of shapes added. `Reset` has to come first, since the placement is
 * applied as each shape is added.
 */
#include "engine/physics/simulation/shape_list.h"

#include "engine/polygon/polygon.h"

namespace Engine {
namespace {

constexpr float OriginTolerance = 5e-4f;
constexpr float RelativeTolerance = 2e-5f;
constexpr float SmallestRadius = 1e-3f;
constexpr float WeldDistance = 2e-3f;
constexpr float SmallestArea = 2e-5f;

}  // namespace

bool ShapePlacement::Matches(const ShapePlacement& other) const {
    // The axes and scale are compared in proportion to size: at scale 10 they may differ by
    // 0.0002. The origin has a fixed tolerance.
    const float tolerance = RelativeTolerance * scale;
    return glm::distance(origin, other.origin) <= OriginTolerance && glm::distance(xAxis, other.xAxis) <= tolerance &&
           glm::distance(yAxis, other.yAxis) <= tolerance && std::abs(scale - other.scale) <= tolerance;
}

void ShapeList::Reset(const ShapePlacement& placement) {
    this->placement = placement;
    circles.clear();
    polygons.clear();
}

const b2Shape& ShapeList::operator[](std::size_t index) const {
    if (index < circles.size()) return circles[index];
    // With two circles, index 3 is the second polygon. Nothing checks the range, so the index must
    // be below `Count`.
    return polygons[index - circles.size()];
}

void ShapeList::AddCircle(float radius) {
    // A circle stays round under uneven scale and takes the larger factor.
    AddPlacedCircle(placement.origin, radius * placement.scale);
}

void ShapeList::AddBox(Vec2 size) {
    const Vec2 half = size / 2.f;
    AddConvex(std::array{-half, Vec2(half.x, -half.y), half, Vec2(-half.x, half.y)});
}

void ShapeList::AddCapsule(Vec2 size) {
    Vec2 along = placement.xAxis * size.x / 2.f;
    Vec2 across = placement.yAxis * size.y / 2.f;
    // The longer half becomes the spine. A size of 1 by 3 gives a radius of 0.5 and a spine
    // reaching 1 each way, so the whole is still 3 long.
    if (SquaredLength(along) < SquaredLength(across)) std::swap(along, across);
    const float radius = glm::length(across);
    along -= Normalized(along) * radius;

    const Vec2 start = placement.origin - along;
    const Vec2 end = placement.origin + along;
    AddPlacedCircle(start, radius);
    AddPlacedCircle(end, radius);
    // When both sizes are equal the spine has no length; this box then collapses and is dropped,
    // and the circles remain.
    AddPlacedConvex(std::array{start - across, end - across, end + across, start + across});
}

void ShapeList::AddConvex(std::span<const Vec2> corners) {
    std::array<Vec2, b2_maxPolygonVertices> placed;
    std::ranges::transform(corners, placed.begin(), [this](Vec2 corner) { return placement.Map(corner); });
    AddPlacedConvex(std::span(placed).first(corners.size()));
}

void ShapeList::AddPlacedCircle(Vec2 center, float radius) {
    if (!IsSimulable(center) || !IsSimulable(radius) || radius < SmallestRadius) return;
    b2CircleShape& circle = circles.emplace_back();
    circle.m_p = ToBox2D(center);
    circle.m_radius = radius;
}

// The shape is filled in by hand because b2PolygonShape::Set aborts on what it finds too small or too straight.
void ShapeList::AddPlacedConvex(std::span<const Vec2> corners) {
    std::array<Vec2, b2_maxPolygonVertices> kept;
    int count = 0;
    for (Vec2 corner : corners) {
        // One bad corner drops the whole shape, as leaving it out would change the outline.
        if (!IsSimulable(corner)) return;
        const auto isApart = [&](Vec2 other) { return glm::distance(corner, other) > WeldDistance; };
        // Compared with every corner kept, not just the last, so a final corner that repeats the
        // first is welded too.
        if (std::all_of(kept.begin(), kept.begin() + count, isApart)) kept[count++] = corner;
    }
    const std::span ring = std::span(kept).first(count);
    const float area = Polygons::SignedArea(ring);
    // This also catches rings welded down to two corners and corners in one line.
    if (std::abs(area) < SmallestArea) return;
    // Box2D needs counter-clockwise corners, and a mirrored placement turns them round.
    if (area < 0) std::ranges::reverse(ring);

    b2PolygonShape& polygon = polygons.emplace_back();
    polygon.m_count = count;
    polygon.m_centroid = ToBox2D(Polygons::Centroid(ring));
    for (int i = 0; i < count; ++i) {
        // Never zero, since the corners kept are more than `WeldDistance` apart.
        const Vec2 edge = glm::normalize(ring[(i + 1) % count] - ring[i]);
        polygon.m_vertices[i] = ToBox2D(ring[i]);
        // Points outwards for a counter-clockwise ring: a bottom edge running along (1, 0) gets
        // (0, -1).
        polygon.m_normals[i] = {edge.y, -edge.x};
    }
}

}  // namespace Engine
