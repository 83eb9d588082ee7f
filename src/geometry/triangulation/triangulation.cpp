/*
 * Builds a triangle mesh within rings and refines it by adding points. The constructor gathers
 * vertices and segments, seeds the inside, then runs Conform and Refine. Connect throws away the
 * triangles and makes them anew from the vertices, so triangle indices and neighbours last only
 * until the next call, while vertex and segment indices stay valid because both lists only grow.
 * Whatever adds or moves vertices has to be followed by Conform.
 */
#include "geometry/triangulation/triangulation.h"

#include "engine/polygon/polygon.h"
#include "geometry/spawning/math_utils.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr std::size_t VertexBudget = 4000;
constexpr int MostPasses = 24;
constexpr float FinestShareOfSize = 1.f / 4096;
/// Seeded triangles are this share of the area limit, which leaves room for smoothing.
constexpr float SeedShareOfArea = 0.7f;
constexpr float RowShareOfSpacing = 0.8660254f;
/// Two points that one pass adds keep at least this share of a circumradius apart.
constexpr float CentreClearance = 0.9f;

// Works from the first corner as origin. The divisor is four times the signed area, so the corners
// must not be in line: (0,0), (2,0), (0,2) give (8,8) / 8, the centre (1,1).
Vec2 Circumcentre(const std::array<Vec2, 3>& corners) {
    const Vec2 b = corners[1] - corners[0];
    const Vec2 c = corners[2] - corners[0];
    const Vec2 offset{c.y * SquaredLength(b) - b.y * SquaredLength(c), b.x * SquaredLength(c) - c.x * SquaredLength(b)};
    return corners[0] + offset / (2 * (b.x * c.y - b.y * c.x));
}

// Directed: 1 to 2 and 2 to 1 have different keys, which tells the two sides of an edge apart.
std::uint64_t EdgeKey(int start, int end) {
    return std::uint64_t(start) << 32 | std::uint32_t(end);
}

}  // namespace

Triangulation::Triangulation(const TriangulationInput& input, const QualityOptions& quality) : regions(input.regions) {
    for (const TriangulationVertex& point : input.points) AddVertex(point, true);
    for (const Contour& contour : input.boundaries) boundaries.push_back(AddContour(contour));
    for (const Contour& contour : input.holes) holes.push_back(AddContour(contour));
    if (vertices.empty()) return;

    bounds = {vertices.front().position, vertices.front().position};
    for (const TriangulationVertex& vertex : vertices)
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
    finestLength = glm::length(bounds.Size()) * FinestShareOfSize;

    if (quality.maximumArea > 0 && !boundaries.empty()) SeedInterior(quality.maximumArea);
    Conform();
    Refine(quality);
}

// A fixed point at an occupied position returns the vertex already there, so rings that touch
// share indices; the first label stands. Free points are appended unchecked.
int Triangulation::AddVertex(TriangulationVertex vertex, bool fixed) {
    if (fixed) {
        const auto twin = std::ranges::find(vertices, vertex.position, &TriangulationVertex::position);
        if (twin != vertices.end()) return int(twin - vertices.begin());
    }
    vertices.push_back(vertex);
    isFixed.push_back(fixed);
    return int(vertices.size()) - 1;
}

Triangulation::Ring Triangulation::AddContour(const Contour& contour) {
    Ring ring;
    std::vector<int> indices;
    for (const TriangulationVertex& vertex : contour.vertices) {
        ring.push_back(vertex.position);
        indices.push_back(AddVertex(vertex, true));
    }
    // Repeated points give equal indices and would make segments without length.
    for (std::size_t i = 0; i < indices.size(); ++i)
        if (const int next = indices[(i + 1) % indices.size()]; next != indices[i])
            segments.push_back({indices[i], next, contour.label});
    return ring;
}

// A lattice of even triangles leaves refinement only the band along the rings.
void Triangulation::SeedInterior(float maximumArea) {
    // The floor ties the seed count to the budget: a box of 200 by 100 gets no area below 5.
    const float area = std::max(maximumArea * SeedShareOfArea, bounds.Size().x * bounds.Size().y / VertexBudget);
    const float spacing = std::max(std::sqrt(2 * area / RowShareOfSpacing), finestLength);
    const int rows = TruncateToInt(bounds.Size().y / (spacing * RowShareOfSpacing));
    const int columns = TruncateToInt(bounds.Size().x / spacing);
    for (int row = 1; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vec2 point = bounds.min + Vec2(column + row % 2 / 2.f, row * RowShareOfSpacing) * spacing;
            const auto isClear = [&](const Segment& segment) {
                const Vec2 near =
                    Polygons::ClosestOnSegment(vertices[segment.start].position, vertices[segment.end].position, point);
                return glm::distance(near, point) > spacing / 2;
            };
            if (Contains(point) && std::ranges::all_of(segments, isClear)) AddVertex({point}, false);
        }
    }
}

bool Triangulation::Contains(Vec2 point) const {
    const auto holds = [&](const Ring& ring) { return MathUtils::ContainsPoint(ring, point); };
    return (boundaries.empty() || std::ranges::any_of(boundaries, holds)) && std::ranges::none_of(holes, holds);
}

// A region is recognised by its marker: the point must be on the same side of every boundary ring
// as the marker. The first match wins, and 0 is returned when none fits.
int Triangulation::RegionAt(Vec2 point) const {
    for (const TriangulationVertex& region : regions) {
        const auto isOnSameSide = [&](const Ring& ring) {
            return MathUtils::ContainsPoint(ring, point) == MathUtils::ContainsPoint(ring, region.position);
        };
        if (std::ranges::all_of(boundaries, isOnSameSide)) return region.label;
    }
    return 0;
}

// Splits the segments that the triangulation did not produce as edges and triangulates again,
// until none is missing, none can be split or the passes run out.
void Triangulation::Conform() {
    for (int pass = 1;; ++pass) {
        const std::vector<int> missing = Connect();
        // The pass check comes first, so no split follows the last Connect and the triangles match
        // the vertices on return.
        if (pass == MostPasses || std::ranges::count_if(missing, [this](int segment) { return Split(segment); }) == 0)
            return;
    }
}

std::vector<int> Triangulation::Connect() {
    std::vector<Vec2> positions;
    std::map<std::pair<float, float>, int> indexAt;
    // The hull brings its own point list, so its corners are traced back to vertices by exact
    // position.
    for (const TriangulationVertex& vertex : vertices) {
        indexAt.emplace(std::pair(vertex.position.x, vertex.position.y), int(positions.size()));
        positions.push_back(vertex.position);
    }
    const Polygons::Triangles hull = Polygons::TriangulatePoints(positions);

    triangles.clear();
    std::unordered_map<std::uint64_t, int> triangleLeftOf;
    for (const auto& corners : hull.corners) {
        Triangle triangle{};
        for (int i = 0; i < 3; ++i)
            triangle.corners[i] = indexAt[{hull.points[corners[i]].x, hull.points[corners[i]].y}];
        const auto [a, b, c] = CornersOf(triangle);
        const Vec2 middle = (a + b + c) / 3.f;
        // Rounding puts slivers between the points of a straight edge, on either side of it.
        const bool isKept = AreaOf(triangle) > finestLength * finestLength && Contains(middle);
        // Dropped triangles are entered as well, as NoNeighbour: their edges exist, so a ring edge
        // beside them is not taken for missing. The index is the one that push_back fills below.
        for (int i = 0; i < 3; ++i)
            triangleLeftOf[EdgeKey(triangle.corners[i], triangle.corners[(i + 1) % 3])] =
                isKept ? int(triangles.size()) : NoNeighbour;
        triangle.region = RegionAt(middle);
        if (isKept) triangles.push_back(triangle);
    }
    for (Triangle& triangle : triangles) {
        for (int i = 0; i < 3; ++i) {
            // The triangle across walks the shared edge the other way round. This needs the
            // finished map, hence the second loop.
            const auto across = triangleLeftOf.find(EdgeKey(triangle.corners[(i + 1) % 3], triangle.corners[i]));
            triangle.neighbours[i] = across == triangleLeftOf.end() ? NoNeighbour : across->second;
        }
    }

    std::vector<int> missing;
    for (int i = 0; i < int(segments.size()); ++i)
        if (!triangleLeftOf.contains(EdgeKey(segments[i].start, segments[i].end)) &&
            !triangleLeftOf.contains(EdgeKey(segments[i].end, segments[i].start)))
            missing.push_back(i);
    return missing;
}

bool Triangulation::Split(int index) {
    const Segment segment = segments[index];
    const Vec2 start = vertices[segment.start].position;
    const Vec2 end = vertices[segment.end].position;
    if (vertices.size() >= VertexBudget || glm::distance(start, end) < 2 * finestLength) return false;
    const int middle = AddVertex({(start + end) / 2.f, segment.label}, true);
    // The first half keeps the index, so segment indices gathered before the split stay good: 0 to
    // 1 becomes 0 to 7, with 7 to 1 appended.
    segments[index].end = middle;
    segments.push_back({middle, segment.end, segment.label});
    return true;
}

void Triangulation::Refine(const QualityOptions& quality) {
    for (int pass = 0; pass < MostPasses && AddCircumcentres(quality); ++pass) Conform();
}

bool Triangulation::IsBad(int index, const QualityOptions& quality) const {
    const Triangle& triangle = triangles[index];
    const float area = AreaOf(triangle);
    const auto regionLimit = quality.regionAreas.find(triangle.region);
    if (quality.maximumArea > 0 && area > quality.maximumArea) return true;
    if (regionLimit != quality.regionAreas.end() && area > regionLimit->second) return true;
    if (quality.userTest && quality.userTest(*this, index, area)) return true;

    const auto [a, b, c] = CornersOf(triangle);
    std::array sides{glm::distance(a, b), glm::distance(b, c), glm::distance(c, a)};
    std::ranges::sort(sides);
    // The smallest angle lies between the two longest sides: for 3, 4, 5 the area is 6 and the
    // sine 12 / 20 = 0.6.
    const float smallestSine = 2 * area / (sides[1] * sides[2]);
    // Triangles with a very short side are spared, since more points cannot widen a sharp corner
    // of the input.
    return sides[0] > 4 * finestLength && smallestSine < std::sin(quality.minimumAngle * DegToRad);
}

bool Triangulation::AddCircumcentres(const QualityOptions& quality) {
    const std::size_t oldCount = vertices.size();
    // Split after the loop and once each, however many triangles name the same segment.
    std::set<int> encroached;
    for (int i = 0; i < int(triangles.size()) && vertices.size() < VertexBudget; ++i) {
        if (!IsBad(i, quality)) continue;
        const auto corners = CornersOf(triangles[i]);
        const Vec2 centre = Circumcentre(corners);
        const float clearance = glm::distance(centre, corners[0]) * CentreClearance;
        const auto isNear = [&](const TriangulationVertex& added) {
            return glm::distance(added.position, centre) < clearance;
        };
        // A centre inside the circle over a segment is not added; the segment is halved instead.
        if (const int segment = EncroachedBy(centre); segment >= 0)
            encroached.insert(segment);
        else if (bounds.Contains(centre) && Contains(centre) &&
                 std::none_of(vertices.begin() + oldCount, vertices.end(), isNear))
            AddVertex({centre}, false);
        else if (!Contains(centre))
            if (const int beside = EncroachedBy((corners[0] + corners[1] + corners[2]) / 3.f); beside >= 0)
                encroached.insert(beside);
    }
    for (int segment : encroached) Split(segment);
    return vertices.size() > oldCount;
}

int Triangulation::EncroachedBy(Vec2 point) const {
    const auto found = std::ranges::find_if(segments, [&](const Segment& segment) {
        // Negative inside the circle that has the segment as diameter: from (0,0) to (2,0) the
        // point (1,0.5) gives -0.75 and (1,1.5) gives 1.25.
        return glm::dot(vertices[segment.start].position - point, vertices[segment.end].position - point) < 0;
    });
    return found == segments.end() ? -1 : int(found - segments.begin());
}

void Triangulation::Smooth() {
    if (std::ranges::count(isFixed, false) == 0) return;
    // x and y sum the triangles' centres weighted by area, z sums the weights. All are gathered
    // before a vertex moves, so the order of the vertices does not matter.
    std::vector<Vec3> moments(vertices.size());
    for (const Triangle& triangle : triangles) {
        const auto [a, b, c] = CornersOf(triangle);
        for (int corner : triangle.corners) moments[corner] += Vec3((a + b + c) / 3.f, 1) * AreaOf(triangle);
    }
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // A vertex without triangles has no weight to divide by.
        if (isFixed[i] || moments[i].z <= 0) continue;
        const Vec2 middle = Vec2(moments[i]) / moments[i].z;
        // Around a hollow in the outline the mean can fall outside; the vertex then stays put.
        if (Contains(middle)) vertices[i].position = middle;
    }
    Conform();
}

std::array<Vec2, 3> Triangulation::CornersOf(const Triangle& triangle) const {
    const auto [a, b, c] = triangle.corners;
    return {vertices[a].position, vertices[b].position, vertices[c].position};
}

float Triangulation::AreaOf(const Triangle& triangle) const {
    const auto [a, b, c] = CornersOf(triangle);
    // Signed, so Connect's size check also drops triangles that turn the other way.
    return float(Polygons::Turn(a, b, c) / 2);
}

}  // namespace Gonflo
