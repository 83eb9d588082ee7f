#pragma once

#include <array>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/math/math.h"

namespace Gonflo {

struct TriangulationVertex {
    Engine::Vec2 position;
    int label = 0;
};

/// A closed ring. Vertices that refinement puts on it take its label.
struct Contour {
    std::vector<TriangulationVertex> vertices;
    int label = 0;
};

/// What to triangulate: all that lies in a boundary and in no hole, or without boundaries the hull of the points.
struct TriangulationInput {
    std::vector<TriangulationVertex> points;
    std::vector<Contour> boundaries;
    std::vector<Contour> holes;
    /// Each gives its label to the triangles that lie within the same boundaries as it does.
    std::vector<TriangulationVertex> regions;
};

class Triangulation;

struct QualityOptions {
    /// In degrees. Neither limit applies when it is 0.
    float minimumAngle = 0;
    float maximumArea = 0;
    /// Further limits on the area, by region label.
    std::map<int, float> regionAreas;
    /// Whether the triangle with that index and area is to be split although it keeps the limits.
    std::function<bool(const Triangulation&, int triangle, float area)> userTest;
};

/// A Delaunay triangulation whose edges follow the input's rings. It works within a budget of vertices, so limits that
/// cannot be met leave some triangles bad, and any input ends.
class Triangulation {
public:
    static constexpr int NoNeighbour = -1;

    struct Triangle {
        /// Counter-clockwise.
        std::array<int, 3> corners;
        /// Across the edge that starts at each corner.
        std::array<int, 3> neighbours;
        int region;
    };

    explicit Triangulation(const TriangulationInput& input, const QualityOptions& quality = {});

    /// Adds vertices until the triangles keep the limits.
    void Refine(const QualityOptions& quality);
    /// Evens out the triangles by moving the vertices that were added inside.
    void Smooth();

    const std::vector<TriangulationVertex>& Vertices() const { return vertices; }
    const std::vector<Triangle>& Triangles() const { return triangles; }
    float AreaOf(const Triangle& triangle) const;

private:
    using Ring = std::vector<Engine::Vec2>;

    struct Segment {
        int start;
        int end;
        int label;
    };

    int AddVertex(TriangulationVertex vertex, bool fixed);
    Ring AddContour(const Contour& contour);
    void SeedInterior(float maximumArea);
    bool Contains(Engine::Vec2 point) const;
    int RegionAt(Engine::Vec2 point) const;
    /// Triangulates the vertices again, splitting segments until each is an edge.
    void Conform();
    /// Returns the segments that are no edge.
    std::vector<int> Connect();
    bool Split(int segment);
    bool IsBad(int triangle, const QualityOptions& quality) const;
    bool AddCircumcentres(const QualityOptions& quality);
    /// The segment in whose diametral circle the point lies, or -1.
    int EncroachedBy(Engine::Vec2 point) const;
    std::array<Engine::Vec2, 3> CornersOf(const Triangle& triangle) const;

    std::vector<TriangulationVertex> vertices;
    std::vector<bool> isFixed;
    std::vector<Triangle> triangles;
    std::vector<Segment> segments;
    std::vector<Ring> boundaries;
    std::vector<Ring> holes;
    std::vector<TriangulationVertex> regions;
    Engine::Rect bounds;
    /// Nothing finer than this is split.
    float finestLength = 0;
};

}  // namespace Gonflo
