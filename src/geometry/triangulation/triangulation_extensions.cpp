/*
 * Turns points into triangulation input, and finished triangulations into meshes, flat or
 * inflated. Both meshes start from the same flat vertices and reversed corner order, so a mesh
 * vertex keeps the index it has in the triangulation. The inflated one then lifts each vertex by
 * its soft distance to the nearest ring, scales that to a height, and mirrors the half into a
 * closed pillow.
 */
#include "geometry/triangulation/triangulation_extensions.h"

#include "geometry/extrusion/mesh_tools.h"

using namespace Engine;

namespace Gonflo::TriangulationExtensions {
namespace {

/// Vertices with this label stay in the plane.
constexpr int PinnedLabel = 1;
/// A squared distance below this is rounding noise on an edge that the point lies on.
constexpr float OnEdge = 1e-10f;

// Corners are stored counter-clockwise, so reading them backwards gives the clockwise order: 4, 7,
// 9 becomes 9, 7, 4.
Mesh::Indices ClockwiseTriangles(const Triangulation& triangulation) {
    Mesh::Indices indices;
    for (const auto& triangle : triangulation.Triangles())
        indices.insert(indices.end(), triangle.corners.rbegin(), triangle.corners.rend());
    return indices;
}

std::vector<Vec3> FlatVertices(const Triangulation& triangulation) {
    std::vector<Vec3> vertices;
    for (const TriangulationVertex& vertex : triangulation.Vertices()) vertices.emplace_back(vertex.position, 0);
    return vertices;
}

}  // namespace

std::vector<TriangulationVertex> ToTriangulationVertices(std::span<const Vec2> points) {
    std::vector<TriangulationVertex> vertices;
    for (Vec2 point : points) vertices.push_back({point});
    return vertices;
}

// The contour and its vertices keep label 0, so a ring added here is not pinned when the mesh is
// inflated.
void Add(TriangulationInput& polygon, std::span<const Vec2> contour, bool isHole) {
    (isHole ? polygon.holes : polygon.boundaries).push_back({ToTriangulationVertices(contour)});
}

void Add(TriangulationInput& polygon, Vec2 vertex) {
    polygon.points.push_back({vertex});
}

MeshPtr GenerateFlatMesh(const Triangulation& triangulation) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(FlatVertices(triangulation));
    mesh->SetTriangles(ClockwiseTriangles(triangulation));
    mesh->RecalculateNormals();
    return mesh;
}

MeshPtr GenerateInflatedMesh(const Triangulation& triangulation, const Inflation& inflation,
                             std::span<const Polygons::Ring> rings, float smoothingAngle) {
    std::vector<Vec3> vertices = FlatVertices(triangulation);
    float farthest = 0;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // A skipped vertex keeps z = 0. Without rings that is all of them, since there would be no
        // distance but infinity.
        if (triangulation.Vertices()[i].label == PinnedLabel || rings.empty()) continue;
        float distance = INFINITY;
        for (const Polygons::Ring& ring : rings) distance = std::min(distance, sdPolygon(ring, vertices[i]));
        vertices[i].z = distance;
        farthest = std::max(farthest, distance);
    }
    if (farthest == 0) farthest = 1;
    // With inflate -1.5, maxSDF 3 and a farthest distance of 2, the height is -1. A vertex at
    // distance 1 then has share 0.5 and, without a profile, ends at z = -0.5.
    const float height = inflation.inflate * (inflation.maxSDF == 0 ? 1 : farthest / inflation.maxSDF);
    for (Vec3& vertex : vertices) {
        const float share = vertex.z / farthest;
        // Pinned vertices pass through here with share 0, so a profile must be 0 there for the rim
        // to stay in the plane.
        vertex.z = height * (inflation.profile ? inflation.profile->Evaluate(share) : share);
    }

    // A half that bulges away from the camera must face away too, or the pillow is inside out.
    Mesh::Indices indices = ClockwiseTriangles(triangulation);
    if (height > 0) std::ranges::reverse(indices);
    Mesh half;
    half.SetVertices(std::move(vertices));
    half.SetTriangles(std::move(indices));
    MeshPtr pillow = Symmetrize(half);
    MeshTools::SolveNormals(*pillow, smoothingAngle);
    return pillow;
}

// Averages the inverse squares of the distances to the edges, with the first corner as an extra
// term, and turns the mean back into a length. At the centre of a square of side 2 the edges add 1
// each and the corner 0.5, which gives 1 / sqrt(4.5 / 4), about 0.94.
float sdPolygon(std::span<const Vec2> ring, Vec2 point) {
    if (ring.empty()) return 0;
    const auto nearness = [&](Vec2 other) {
        const float squared = SquaredLength(point - other);
        // An edge that the point lies on adds nothing instead of dividing by zero, and the other
        // edges decide the result. A ring vertex therefore stays flat through its label, not
        // through this distance.
        return squared < OnEdge ? 0 : 1 / squared;
    };
    float sum = nearness(ring.front());
    // Starting from the last corner makes the first edge the one that closes the ring.
    Vec2 previous = ring.back();
    for (Vec2 corner : ring)
        sum += nearness(Polygons::ClosestOnSegment(corner, std::exchange(previous, corner), point));
    return sum > 0 ? 1 / std::sqrt(sum / float(ring.size())) : 0;
}

MeshPtr Symmetrize(const Mesh& source) {
    auto mesh = std::make_shared<Mesh>(source);
    MeshTools::AddBackFaces(*mesh, {1, 1, -1});
    return mesh;
}

// Gives six points per triangle, to be read in pairs. An edge shared by two triangles appears
// twice.
std::vector<Vec3> TriangleEdges(const Triangulation& triangulation) {
    std::vector<Vec3> ends;
    for (const auto& triangle : triangulation.Triangles())
        for (int corner : {0, 1, 1, 2, 2, 0})
            ends.emplace_back(triangulation.Vertices()[triangle.corners[corner]].position, 0);
    return ends;
}

}  // namespace Gonflo::TriangulationExtensions
