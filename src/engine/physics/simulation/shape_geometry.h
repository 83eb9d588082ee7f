#pragma once

#include <optional>

#include "engine/physics/simulation/box2d.h"

/// Measures a fixture's exact shape in world space, without the skin that Box2D puts around polygons.
namespace Engine::ShapeGeometry {

struct Impact {
    float distance;
    Vec2 normal;
};

/// `point` itself when it is inside.
Vec2 ClosestPoint(const b2Fixture& fixture, Vec2 point);
/// Where a circle that starts clear of the fixture meets it, moving along a unit `direction`.
std::optional<Impact> Sweep(const b2Fixture& fixture, Vec2 origin, float radius, Vec2 direction);
Rect BoundsOf(const b2Fixture& fixture);

}  // namespace Engine::ShapeGeometry
