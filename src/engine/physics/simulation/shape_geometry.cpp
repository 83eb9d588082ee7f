/*
 * Computes closest points, circle sweeps and bounds for circle and polygon fixtures. Circles are
 * measured in world space; for polygons the input goes into the body's space and the result comes
 * back. A sweep shrinks the moving circle to a point and grows the target by its radius, which
 * leaves only rays against circles and edges.
 */
#include "engine/physics/simulation/shape_geometry.h"

#include "engine/polygon/polygon.h"

namespace Engine::ShapeGeometry {
namespace {

const b2CircleShape* AsCircle(const b2Fixture& fixture) {
    return fixture.GetType() == b2Shape::e_circle ? static_cast<const b2CircleShape*>(fixture.GetShape()) : nullptr;
}

const b2PolygonShape& AsPolygon(const b2Fixture& fixture) {
    // The cast is unchecked, so the fixture must be a polygon; callers rule out circles first.
    return *static_cast<const b2PolygonShape*>(fixture.GetShape());
}

Vec2 Corner(const b2PolygonShape& polygon, int index) {
    // The index may run one past the end: corner 4 of a box is corner 0, which closes the ring.
    return ToVec2(polygon.m_vertices[index % polygon.m_count]);
}

Vec2 ClosestOnRim(const b2PolygonShape& polygon, Vec2 point) {
    Vec2 closest = Corner(polygon, 0);
    for (int i = 0; i < polygon.m_count; ++i) {
        const Vec2 candidate = Polygons::ClosestOnSegment(Corner(polygon, i), Corner(polygon, i + 1), point);
        if (SquaredLength(candidate - point) < SquaredLength(closest - point)) closest = candidate;
    }
    return closest;
}

std::optional<Impact> RayToCircle(Vec2 origin, Vec2 direction, Vec2 center, float radius) {
    // `along` is the way to the point nearest the centre, and `clearance` the square of half the
    // chord. From (0, 0) along (1, 0), a circle of radius 5 at (5, 3) gives 5 and 25 - 9 = 16, so
    // the hit is at 5 - 4 = 1. This holds for a unit `direction` only.
    const float along = glm::dot(center - origin, direction);
    const float clearance = radius * radius - SquaredLength(origin + direction * along - center);
    // A ray that merely grazes the circle misses it, and so does one that starts past the centre.
    if (along < 0 || clearance <= 0) return std::nullopt;
    // A start inside the circle, short of its centre, counts as a hit at distance 0.
    const float distance = std::max(0.f, along - std::sqrt(clearance));
    return Impact{distance, Normalized(origin + direction * distance - center)};
}

std::optional<Impact> RayToEdge(Vec2 origin, Vec2 direction, Vec2 start, Vec2 end, Vec2 normal) {
    const float approach = -glm::dot(direction, normal);
    const float height = glm::dot(origin - start, normal);
    // Edges are met from outside only: not when moving along or away from them, nor from behind.
    if (approach <= 0 || height < 0) return std::nullopt;
    // `approach` is the height lost per unit travelled, so a height of 6 at 0.6 takes 10 units.
    const float distance = height / approach;
    const float along = glm::dot(origin + direction * distance - start, end - start);
    // `along` is scaled by the edge's length, so its limit is the squared length: 16 for an edge 4
    // long.
    if (along < 0 || along > SquaredLength(end - start)) return std::nullopt;
    return Impact{distance, normal};
}

/// A moving circle meets a polygon where its centre meets the polygon grown by its radius.
std::optional<Impact> RayToRoundedPolygon(Vec2 origin, Vec2 direction, const b2PolygonShape& polygon, float radius) {
    std::optional<Impact> first;
    for (int i = 0; i < polygon.m_count; ++i) {
        const Vec2 start = Corner(polygon, i);
        const Vec2 normal = ToVec2(polygon.m_normals[i]);
        // Lifting the edges leaves gaps at the corners, which the circles fill. The circles also
        // reach inside the grown shape, but from outside the nearest hit is always on its rim.
        // With radius 0 they never hit and the edges do all the work.
        const Vec2 lift = normal * radius;
        for (const auto& impact : {RayToEdge(origin, direction, start + lift, Corner(polygon, i + 1) + lift, normal),
                                   RayToCircle(origin, direction, start, radius)})
            if (impact && (!first || impact->distance < first->distance)) first = impact;
    }
    return first;
}

}  // namespace

Vec2 ClosestPoint(const b2Fixture& fixture, Vec2 point) {
    if (fixture.TestPoint(ToBox2D(point))) return point;
    const b2Body& body = *fixture.GetBody();
    if (const b2CircleShape* circle = AsCircle(fixture)) {
        const Vec2 center = ToVec2(body.GetWorldPoint(circle->m_p));
        // The centre itself passed the test above, so there is a direction to normalise.
        return center + Normalized(point - center) * circle->m_radius;
    }
    const Vec2 local = ToVec2(body.GetLocalPoint(ToBox2D(point)));
    return ToVec2(body.GetWorldPoint(ToBox2D(ClosestOnRim(AsPolygon(fixture), local))));
}

std::optional<Impact> Sweep(const b2Fixture& fixture, Vec2 origin, float radius, Vec2 direction) {
    const b2Body& body = *fixture.GetBody();
    if (const b2CircleShape* circle = AsCircle(fixture))
        return RayToCircle(origin, direction, ToVec2(body.GetWorldPoint(circle->m_p)), circle->m_radius + radius);

    auto impact = RayToRoundedPolygon(ToVec2(body.GetLocalPoint(ToBox2D(origin))),
                                      ToVec2(body.GetLocalVector(ToBox2D(direction))), AsPolygon(fixture), radius);
    // Only the normal needs turning back; a body's transform has no scale, so the distance is the
    // same in both spaces.
    if (impact) impact->normal = ToVec2(body.GetWorldVector(ToBox2D(impact->normal)));
    return impact;
}

Rect BoundsOf(const b2Fixture& fixture) {
    b2AABB box;
    fixture.GetShape()->ComputeAABB(&box, fixture.GetBody()->GetTransform(), 0);
    // Box2D widens a polygon's box by `m_radius`, its skin. A circle's `m_radius` is its real size
    // and has to stay.
    const float skin = AsCircle(fixture) ? 0 : fixture.GetShape()->m_radius;
    return {ToVec2(box.lowerBound) + skin, ToVec2(box.upperBound) - skin};
}

}  // namespace Engine::ShapeGeometry
