#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math/math.h"

/// Plane geometry that takes any input: what cannot be made sense of gives an empty answer.
namespace Engine::Polygons {

/// Closed: the last point joins the first.
using Ring = std::vector<Vec2>;

struct Shape {
    Ring outline;
    std::vector<Ring> holes;
};

struct Triangles {
    std::vector<Vec2> points;
    /// Counter-clockwise.
    std::vector<std::array<int, 3>> corners;
};

/// Positive when `c` lies to the left of the line from `a` to `b`; twice the triangle's area.
inline double Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x);
}
Vec2 ClosestOnSegment(Vec2 start, Vec2 end, Vec2 point);
/// Positive counter-clockwise.
float SignedArea(std::span<const Vec2> ring);
/// Not a number for a ring without area.
Vec2 Centroid(std::span<const Vec2> ring);
/// False for a ring whose points all lie on one line, or of which one is not a number or absurdly far away.
bool EnclosesArea(std::span<const Vec2> ring);

/// Drops the points of an open line that lie within `tolerance` of what is left. Both ends stay, and so does every
/// point when `tolerance` is not positive.
std::vector<Vec3> Simplify(std::span<const Vec3> line, float tolerance);
std::vector<Vec2> Simplify(std::span<const Vec2> line, float tolerance);

/// The outline of the largest part of what a ring that may cross itself fills; empty when it fills nothing.
Ring LargestPart(const Ring& ring);
/// The outline less its holes, as shapes whose rings do not cross and whose holes lie inside them.
std::vector<Shape> Untangle(const Shape& shape);
/// Each shape's outline followed by its holes.
std::vector<Ring> RingsOf(std::span<const Shape> shapes);
/// Constrained Delaunay triangles of the outline less its holes. Points are added only where rings cross.
Triangles Triangulate(const Shape& shape);
/// Delaunay triangles that fill the points' convex hull.
Triangles TriangulatePoints(std::span<const Vec2> points);

}  // namespace Engine::Polygons
