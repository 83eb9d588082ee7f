/*
 * Answers casts and overlap queries on the current simulation, and passes its settings through.
 * The queries all come down to the `CircleCastAll` that fills a list: a ray is a circle of radius
 * 0, and an overlap is a cast of distance 0. That function syncs transforms, gathers fixtures near
 * the path, keeps one hit per collider and sorts them nearest first. Queries that return their
 * result go through one shared scratch list, which the next of them overwrites, so they copy out
 * what they need.
 */
#include "engine/physics/physics_2d.h"

#include "engine/physics/simulation/shape_geometry.h"
#include "engine/physics/simulation/simulation.h"

namespace Engine::Physics2D {
namespace {

/// Stands in for a cast without end.
constexpr float LongestCast = 1e5f;

/// The list behind the queries that do not hand one out.
struct ScratchHits {
    std::vector<Hit2D> hits;
};

bool Sees(const QueryFilter& filter, const Collider2D& collider) {
    return filter.layers.Contains(collider.object.Layer()) && (filter.triggers || !collider.IsTrigger()) &&
           !(filter.ignore && collider.object.IsUnder(*filter.ignore));
}

// A circle that already touches the shape hits at distance 0. Its normal points from the shape to
// the circle's centre, or against the cast when the centre is inside and there is no such
// direction. In an overlap query the direction is zero, and so is that normal.
std::optional<Hit2D> CastAgainst(b2Fixture& fixture, Vec2 origin, float radius, Vec2 direction, float distance) {
    Collider2D* collider = &ColliderFixtures::Of(fixture).collider;
    const Vec2 closest = ShapeGeometry::ClosestPoint(fixture, origin);
    if (SquaredLength(closest - origin) <= radius * radius)
        return Hit2D{collider, closest, closest == origin ? -direction : Normalized(origin - closest), 0, origin};
    // Overlap queries end here, before the sweep, which needs a direction.
    if (distance == 0) return std::nullopt;

    const auto impact = ShapeGeometry::Sweep(fixture, origin, radius, direction);
    if (!impact || impact->distance > distance) return std::nullopt;
    const Vec2 centroid = origin + direction * impact->distance;
    // The touching point lies one radius from the centre, against the normal: centre x = 4, radius
    // 1 and normal (-1, 0) give x = 5.
    return Hit2D{collider, centroid - impact->normal * radius, impact->normal, impact->distance, centroid};
}

// The returned reference is to the shared list and holds its hits only until the next call.
const std::vector<Hit2D>& Cast(Vec2 origin, float radius, Vec2 direction, float distance, const QueryFilter& filter) {
    std::vector<Hit2D>& hits = Use<ScratchHits>().hits;
    CircleCastAll(origin, radius, direction, distance, filter, hits);
    return hits;
}

}  // namespace

Vec2 Gravity() {
    return ToVec2(Use<Simulation>().world.GetGravity());
}

void SetGravity(Vec2 gravity) {
    // A refused value leaves the old gravity in place.
    if (!IsSimulable(gravity)) return Log::Error("Refused a gravity that is out of range");
    Use<Simulation>().world.SetGravity(ToBox2D(gravity));
}

bool IsStepping() {
    return Use<Simulation>().stepping;
}

void SetStepping(bool stepping) {
    Use<Simulation>().stepping = stepping;
}

bool LayersCollide(int first, int second) {
    return Use<Simulation>().LayersCollide(first, second);
}

void SetLayersCollide(int first, int second, bool collide) {
    Use<Simulation>().SetLayersCollide(first, second, collide);
}

void SetCollidingLayers(int layer, LayerMask others) {
    // Sets all 32 pairs, that of `layer` with itself included, so a layer missing from `others` is
    // switched off and not left as it was.
    for (int other = 0; other < LayerMask::LayerCount; ++other) SetLayersCollide(layer, other, others.Contains(other));
}

void SyncTransforms() {
    Use<Simulation>().SyncTransforms();
}

void CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance, const QueryFilter& filter,
                   std::vector<Hit2D>& hits) {
    // Cleared before the checks, so that a refused query leaves no hits from an earlier one.
    hits.clear();
    if (!IsSimulable(origin) || !IsSimulable(direction) || !IsSimulable(radius)) return;
    radius = std::max(radius, 0.f);
    direction = Normalized(direction);
    // A zero direction, or a distance that is zero, negative or NaN, turns the cast into an
    // overlap test at `origin`. An infinite distance becomes `LongestCast`.
    distance = distance > 0 && direction != Vec2() ? std::min(distance, LongestCast) : 0;

    // Colliders that overlap the start all have distance 0, so the nearer touching point decides
    // between them. The id settles what is still equal, which keeps the result independent of the
    // order in which fixtures are visited.
    const auto rank = [&](const Hit2D& hit) {
        return std::tuple(hit.distance, SquaredLength(hit.point - origin), ColliderFixtures::Of(*hit.collider).id);
    };
    const Vec2 end = origin + direction * distance;
    // The box around the whole swept circle: from (0, 0) to (10, 0) with radius 1 it is (-1,
    // -1)-(11, 1). It only preselects; `CastAgainst` decides.
    const Rect reach{glm::min(origin, end) - radius, glm::max(origin, end) + radius};
    SyncTransforms();
    Use<Simulation>().ForEachFixtureNear(reach, [&](b2Fixture& fixture) {
        if (!Sees(filter, ColliderFixtures::Of(fixture).collider)) return;
        const auto hit = CastAgainst(fixture, origin, radius, direction, distance);
        if (!hit) return;
        // A collider made of several fixtures may be hit more than once; only its best-ranked hit
        // stays.
        const auto known = std::ranges::find(hits, hit->collider, &Hit2D::collider);
        if (known == hits.end())
            hits.push_back(*hit);
        else if (rank(*hit) < rank(*known))
            *known = *hit;
    });
    std::ranges::sort(hits, {}, rank);
}

std::vector<Hit2D> CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance, const QueryFilter& filter) {
    return Cast(origin, radius, direction, distance, filter);
}

std::optional<Hit2D> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, const QueryFilter& filter) {
    const std::vector<Hit2D>& hits = Cast(origin, radius, direction, distance, filter);
    // The list is sorted, so the first hit is the nearest. It is copied out of the shared list.
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::optional<Hit2D> Raycast(Vec2 origin, Vec2 direction, float distance, const QueryFilter& filter) {
    return CircleCast(origin, 0, direction, distance, filter);
}

void OverlapCircleAll(Vec2 center, float radius, const QueryFilter& filter, std::vector<Collider2D*>& found) {
    found.clear();
    // The colliders come in the order of the hits, nearest point to `center` first.
    for (const Hit2D& hit : Cast(center, radius, {}, 0, filter)) found.push_back(hit.collider);
}

std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, const QueryFilter& filter) {
    std::vector<Collider2D*> found;
    OverlapCircleAll(center, radius, filter, found);
    return found;
}

Collider2D* OverlapCircle(Vec2 center, float radius, const QueryFilter& filter) {
    const auto hit = CircleCast(center, radius, {}, 0, filter);
    return hit ? hit->collider : nullptr;
}

void OverlapPointAll(Vec2 point, const QueryFilter& filter, std::vector<Collider2D*>& found) {
    OverlapCircleAll(point, 0, filter, found);
}

std::vector<Collider2D*> OverlapPointAll(Vec2 point, const QueryFilter& filter) {
    return OverlapCircleAll(point, 0, filter);
}

Collider2D* OverlapPoint(Vec2 point, const QueryFilter& filter) {
    return OverlapCircle(point, 0, filter);
}

}  // namespace Engine::Physics2D
