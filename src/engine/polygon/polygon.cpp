/*
 * Measures rings, thins lines and cleans up shapes. Areas, centroids and the test for area walk a
 * fan of triangles from the ring's first point, with Turn working in doubles. What must cope with
 * crossing rings, such as LargestPart, Untangle and Triangulate, builds a Region and reads the
 * answer off it.
 */
#include "engine/polygon/polygon.h"

#include "engine/polygon/region.h"

namespace Engine::Polygons {
namespace {

constexpr float FarthestCoordinate = 1e6f;
constexpr double SmallestTurn = 1e-10;

template <class Point>
Point Closest(Point start, Point end, Point point) {
    // This is the squared length, so dividing the dot product by it gives the share of the way
    // from start to end. A segment without length would divide by zero and gives its start
    // instead.
    const float length = SquaredLength(end - start);
    return length > 0 ? Lerp(start, end, glm::dot(point - start, end - start) / length) : start;
}

// Douglas-Peucker with a stack in place of recursion. `start` is the last point kept and `ends`
// holds the segment ends still to reach, the nearest on top. The point farthest outside the
// tolerance becomes a nearer end; when there is none, the end itself is kept and is the next
// start. With a tolerance of 1, (0,0) (1,0) (2,5) (3,0) (4,0) keeps its first, third and last
// points.
template <class Point>
std::vector<Point> Thinned(std::span<const Point> line, float tolerance) {
    // Written as a negation so that a NaN tolerance also keeps every point.
    if (!(tolerance > 0) || line.size() < 3) return {line.begin(), line.end()};

    std::vector<Point> kept{line.front()};
    std::size_t start = 0;
    std::vector<std::size_t> ends{line.size() - 1};
    while (!ends.empty()) {
        const std::size_t end = ends.back();
        std::size_t farthest = start;
        // Distances are compared squared, which spares the root.
        float largest = tolerance * tolerance;
        for (std::size_t i = start + 1; i < end; ++i) {
            const float distance = SquaredLength(line[i] - Closest(line[start], line[end], line[i]));
            if (distance > largest) std::tie(farthest, largest) = std::pair(i, distance);
        }
        if (farthest != start) {
            ends.push_back(farthest);
            continue;
        }
        kept.push_back(line[end]);
        start = end;
        ends.pop_back();
    }
    return kept;
}

Region RegionOf(const Shape& shape) {
    Region region = Region::Fill(shape.outline);
    // Holes are taken away one by one, so they may overlap each other or stick out of the outline.
    for (const Ring& hole : shape.holes) region.Subtract(Region::Fill(hole));
    return region;
}

}  // namespace

Vec2 ClosestOnSegment(Vec2 start, Vec2 end, Vec2 point) {
    return Closest(start, end, point);
}

float SignedArea(std::span<const Vec2> ring) {
    double twice = 0;
    // Fan triangles that turn clockwise count as negative, which cancels what lies outside a
    // hollow ring. A unit square gives 1 + 1, halved to 1; fewer than three points give 0.
    for (std::size_t i = 2; i < ring.size(); ++i) twice += Turn(ring[0], ring[i - 1], ring[i]);
    return float(twice / 2);
}

Vec2 Centroid(std::span<const Vec2> ring) {
    double twiceArea = 0;
    glm::dvec2 moment{0};
    for (std::size_t i = 2; i < ring.size(); ++i) {
        const double turn = Turn(ring[0], ring[i - 1], ring[i]);
        twiceArea += turn;
        // The sum of the corners is three times the triangle's centroid, hence the 3 in the
        // divisor.
        moment += (glm::dvec2(ring[0]) + glm::dvec2(ring[i - 1]) + glm::dvec2(ring[i])) * turn;
    }
    return moment / (3 * twiceArea);
}

bool EnclosesArea(std::span<const Vec2> ring) {
    const auto isNear = [](Vec2 point) {
        return std::abs(point.x) < FarthestCoordinate && std::abs(point.y) < FarthestCoordinate;
    };
    if (!std::ranges::all_of(ring, isNear)) return false;
    // Each triangle is tested alone, not their sum, so a figure of eight whose halves cancel out
    // still passes.
    for (std::size_t i = 2; i < ring.size(); ++i)
        if (std::abs(Turn(ring[0], ring[i - 1], ring[i])) > SmallestTurn) return true;
    return false;
}

std::vector<Vec3> Simplify(std::span<const Vec3> line, float tolerance) {
    return Thinned(line, tolerance);
}

std::vector<Vec2> Simplify(std::span<const Vec2> line, float tolerance) {
    return Thinned(line, tolerance);
}

Ring LargestPart(const Ring& ring) {
    Ring largest;
    // The empty ring has area 0, so any part with area beats it, and of equal parts the first
    // stays. Holes do not count against a part.
    for (Shape& part : Region::Fill(ring).Parts())
        if (std::abs(SignedArea(part.outline)) > std::abs(SignedArea(largest))) largest = std::move(part.outline);
    return largest;
}

std::vector<Shape> Untangle(const Shape& shape) {
    return RegionOf(shape).Parts();
}

std::vector<Ring> RingsOf(std::span<const Shape> shapes) {
    std::vector<Ring> rings;
    for (const Shape& shape : shapes) {
        rings.push_back(shape.outline);
        rings.insert(rings.end(), shape.holes.begin(), shape.holes.end());
    }
    return rings;
}

Triangles Triangulate(const Shape& shape) {
    return RegionOf(shape).Triangulate();
}

Triangles TriangulatePoints(std::span<const Vec2> points) {
    return Region::TriangulateHull(points);
}

}  // namespace Engine::Polygons
