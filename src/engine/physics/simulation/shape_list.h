#pragma once

#include <span>
#include <vector>

#include "engine/physics/simulation/box2d.h"

namespace Engine {

/// The map from a collider's local plane to its body's.
struct ShapePlacement {
    Vec2 origin;
    Vec2 xAxis;
    Vec2 yAxis;
    /// The larger of the world scale's x and y.
    float scale = 0;

    Vec2 Map(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    /// True when the two differ by no more than rounding.
    bool Matches(const ShapePlacement& other) const;
};

/// Takes shapes in a collider's local space and keeps, in its body's space, those large enough to simulate.
class ShapeList {
public:
    ShapePlacement placement;
    std::vector<b2CircleShape> circles;
    std::vector<b2PolygonShape> polygons;

    void Reset(const ShapePlacement& placement);
    void AddCircle(float radius);
    void AddBox(Vec2 size);
    void AddCapsule(Vec2 size);
    /// At most `b2_maxPolygonVertices` corners, in either winding.
    void AddConvex(std::span<const Vec2> corners);

    std::size_t Count() const { return circles.size() + polygons.size(); }
    /// Circles first.
    const b2Shape& operator[](std::size_t index) const;

private:
    void AddPlacedCircle(Vec2 center, float radius);
    void AddPlacedConvex(std::span<const Vec2> corners);
};

}  // namespace Engine
