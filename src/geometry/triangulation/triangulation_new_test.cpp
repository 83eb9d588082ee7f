/*
 * Feeds the triangulator three kinds of input: random points, which give a hull, a ring of two
 * regions that is refined in passes, and a ring polygon of chosen size. The rings are all made by
 * the same circle helper, whose labels run from 1 on the hole outwards to 3.
 */
#include "geometry/triangulation/triangulation_new_test.h"

#include "engine/render/mesh/mesh_renderer.h"
#include "geometry/extrusion/smooth_polygon_extrusion.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float FieldSize = 10;
constexpr int InnerRegion = 1;
constexpr int OuterRegion = 2;
constexpr float InnerAreaOverSmallest = 1.75f;

}  // namespace

void TriangulationNewTest::GenerateRandomPoints() {
    contour.clear();
    Random& random = Random::Shared();
    for (int i = 0; i < vertexCount; ++i)
        contour.push_back({random.Range(0.f, FieldSize), random.Range(0.f, FieldSize)});
}

// The points go in without boundaries, so the result covers their hull. A new call replaces the
// earlier result.
void TriangulationNewTest::Triangulate() {
    TriangulationInput polygon;
    for (Vec2 point : contour) TriangulationExtensions::Add(polygon, point);
    triangulationMesh.emplace(polygon);
}

Object& TriangulationNewTest::TestShape() {
    const MeshPtr mesh = TriangulationExtensions::GenerateFlatMesh(RefineRegions());
    mesh->uvs[0] = SmoothPolygonExtrusion::GenerateUv(mesh->Vertices(), uvScale);
    const Renderer* own = object.Get<Renderer>();
    return Object::Create("Generated mesh").Add<MeshRenderer>(mesh, own ? own->SharedMaterial() : nullptr).object;
}

// The first passes work on the angle limit alone, so that the smallest triangle they leave can set
// the scale for the inner region's area limit.
Triangulation TriangulationNewTest::RefineRegions() {
    QualityOptions quality{.minimumAngle = 40};
    // The first region point lies between the hole and the circle of radius 2, inside both
    // boundaries; the second lies inside the outer one only. That difference is what tells the two
    // regions apart.
    Triangulation mesh({.boundaries = {Circle(2, {}, 0.1f, 2), Circle(3, {}, 0.3f, 3)},
                        .holes = {Circle(1, {}, 0.1f, 1)},
                        .regions = {{{1.5f, 0}, InnerRegion}, {{2.5f, 0}, OuterRegion}}},
                       quality);
    mesh.Smooth();
    mesh.Refine(quality);

    float smallest = INFINITY;
    for (const auto& triangle : mesh.Triangles()) smallest = std::min(smallest, mesh.AreaOf(triangle));
    // The smallest area is taken over both regions. If it is 0.004, inner triangles may be no
    // larger than 0.007, while the outer region gets no area limit.
    quality.regionAreas[InnerRegion] = InnerAreaOverSmallest * smallest;
    mesh.Refine(quality);
    mesh.Smooth();
    return mesh;
}

// A radius of 6 gives circles of radius 6, 4 and 2.
TriangulationInput TriangulationNewTest::CreateRingPolygon(float radius, float edgeLength) {
    return {
        .boundaries = {Circle(std::max(radius, 4.f), {}, edgeLength, 3), Circle((radius + 2) / 2, {}, edgeLength, 2)},
        .holes = {Circle(2, {}, edgeLength, 1)}};
}

Contour TriangulationNewTest::Circle(float radius, Vec2 center, float edgeLength, int label) {
    Contour circle{.label = label};
    // Rounding down keeps the arcs at least as long as asked: radius 2 and length 0.1 give 125
    // corners, not 125.66. A length of 0 or less gives an empty ring.
    const int count = edgeLength > 0 ? TruncateToInt(2 * Pi * radius / edgeLength) : 0;
    for (int i = 0; i < count; ++i)
        circle.vertices.push_back({center + DirectionAt(360.f * float(i) / float(count)) * radius, label});
    return circle;
}

}  // namespace Gonflo
