/*
 * Turns an outline with holes into an inflated mesh. Each ring is cleaned first, then crossings
 * are untangled into parts, and all parts go into one triangulation. That is smoothed, refined
 * with myTriTest and smoothed again before it is inflated, so the test starts from evened-out
 * triangles. The caller's shape is overwritten with the cleaned rings, even when the result is
 * null.
 */
#include "geometry/extrusion/smooth_polygon_extrusion.h"

#include "engine/render/mesh/mesh_renderer.h"

using namespace Engine;
using Engine::Polygons::Ring;

namespace Gonflo {
namespace {

// Squared, so points less than 0.01 apart count as one.
constexpr float NearDuplicateSquared = 0.0001f;
constexpr float SmoothingAngle = 160;
constexpr float SmallestSplitArea = 0.01f;
constexpr int MostPointsInRing = 1500;

// A point goes when its successor is too near, so the last of a cluster stays; the ring's last
// point is then checked against its first. A ring that would fall below three points is returned
// unchanged.
Ring WithoutNearDuplicates(const Ring& ring) {
    Ring kept;
    for (std::size_t i = 0; i < ring.size(); ++i)
        if (i + 1 == ring.size() || SquaredLength(ring[i] - ring[i + 1]) >= NearDuplicateSquared)
            kept.push_back(ring[i]);
    if (!kept.empty() && SquaredLength(kept.front() - kept.back()) < NearDuplicateSquared) kept.pop_back();
    return kept.size() < 3 ? ring : kept;
}

Ring Subdivided(const Ring& ring, float edgeLength) {
    if (!(edgeLength > 0)) return ring;
    float perimeter = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) perimeter += glm::distance(ring[i], ring[(i + 1) % ring.size()]);
    // A perimeter of 3000 raises the length to at least 2, which holds the count near the cap;
    // rounding and short edges can still push it a little over.
    edgeLength = std::max(edgeLength, perimeter / MostPointsInRing);

    Ring fine;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Vec2 edge = ring[(i + 1) % ring.size()] - ring[i];
        // An edge of 5 at a length of 3 gives 1.67, so two pieces of 2.5. The end point is left to
        // the next edge, which starts there.
        const int pieces = std::max(1, RoundToInt(glm::length(edge) / edgeLength));
        for (int k = 0; k < pieces; ++k) fine.push_back(ring[i] + edge / float(pieces) * float(k));
    }
    return fine;
}

/// Empty when nothing with an area is left.
Ring Cleaned(Ring ring, const SmoothPolygonExtrusion::Settings& settings, bool clip) {
    if (!Polygons::EnclosesArea(ring)) return {};
    ring = settings.simplifyPath > 0 ? Polygons::Simplify(ring, settings.simplifyPath) : WithoutNearDuplicates(ring);
    if (Ring largest = clip ? Polygons::LargestPart(ring) : Ring(); !largest.empty()) ring = std::move(largest);
    // Checked again, because simplifying or clipping can flatten a ring.
    return Polygons::EnclosesArea(ring) ? Subdivided(ring, settings.subdividePath) : Ring();
}

}  // namespace

MeshRenderer* SmoothPolygonExtrusion::GenerateMesh(Polygons::Shape& shape, const Settings& settings) {
    shape.outline = Cleaned(shape.outline, settings, settings.useClipper);
    for (Ring& hole : shape.holes) hole = Cleaned(hole, settings, false);
    // Cleaned leaves an empty ring for a hole without area.
    std::erase(shape.holes, Ring());

    const std::vector<Polygons::Shape> parts = Polygons::Untangle(shape);
    TriangulationInput polygon;
    for (const Polygons::Shape& part : parts) {
        TriangulationExtensions::Add(polygon, part.outline, false);
        for (const Ring& hole : part.holes) TriangulationExtensions::Add(polygon, hole, true);
    }
    QualityOptions quality{.minimumAngle = settings.minimumAngle, .maximumArea = settings.maximumArea};
    Triangulation triangulation(polygon, quality);
    if (triangulation.Triangles().empty()) {
        Log::Warning("An outline that encloses nothing cannot be inflated");
        return nullptr;
    }
    triangulation.Smooth();
    quality.userTest = myTriTest;
    triangulation.Refine(quality);
    triangulation.Smooth();

    const MeshPtr mesh = TriangulationExtensions::GenerateInflatedMesh(triangulation, settings.inflation,
                                                                       Polygons::RingsOf(parts), SmoothingAngle);
    mesh->uvs[0] = GenerateUv(mesh->Vertices(), settings.uvScale);
    return Instantiate("SmoothPolygonExtrusion", settings.parentForMesh,
                       [&](Object& root) { return &root.Add<MeshRenderer>(mesh, settings.material); });
}

std::vector<Vec2> SmoothPolygonExtrusion::GenerateUv(std::span<const Vec3> vertices, float uvScale) {
    std::vector<Vec2> uvs;
    for (Vec3 vertex : vertices) uvs.push_back(Vec2(vertex) * uvScale);
    return uvs;
}

bool SmoothPolygonExtrusion::myTriTest(const Triangulation& triangulation, int triangle, float area) {
    const auto isLabelled = [&](int index) {
        if (index == Triangulation::NoNeighbour) return false;
        int labels = 0;
        for (int corner : triangulation.Triangles()[index].corners) labels += triangulation.Vertices()[corner].label;
        return labels > 2;
    };
    // Corner labels are summed: three corners labelled 1 make 3 and pass, two make only 2. The
    // area floor ends the splitting of ever smaller triangles.
    if (area < SmallestSplitArea || !isLabelled(triangle)) return false;
    const auto& neighbours = triangulation.Triangles()[triangle].neighbours;
    return std::ranges::any_of(neighbours, isLabelled) ||
           std::ranges::count(neighbours, Triangulation::NoNeighbour) >= 2;
}

}  // namespace Gonflo
