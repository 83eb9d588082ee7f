/*
 * Does set operations and triangulation on filled areas by handing them to GEOS through its
 * reentrant C interface. Fill turns a ring into a geometry; Subtract, Toggle and Simplify rework
 * it; Parts and Triangulate read points back out. A Region without a geometry fills nothing, and
 * these methods accept it. Coordinates widen to doubles on the way in and narrow to floats on the
 * way back, so TriangleCollector checks each triangle again as it merges equal points.
 */
#include "engine/polygon/region.h"

#define GEOS_USE_ONLY_R_API
#include <geos_c.h>

namespace Engine::Polygons {
namespace {

using Geometry = Region::Geometry;

/// How often a polygon that GEOS cannot triangulate is halved before it is given up.
constexpr int DeepestSplit = 8;

// One context for each thread, made at first use and freed when the thread ends, since threads
// must not use one context at the same time. GEOS reports failure through null or an error code,
// not an exception.
GEOSContextHandle_t Context() {
    static thread_local const std::unique_ptr<GEOSContextHandle_HS, void (*)(GEOSContextHandle_t)> context(
        GEOS_init_r(), GEOS_finish_r);
    return context.get();
}

/// The points with the first repeated at the end.
GEOSCoordSequence* ClosedSequence(std::span<const Vec2> points) {
    GEOSCoordSequence* sequence = GEOSCoordSeq_create_r(Context(), points.size() + 1, 2);
    for (std::size_t i = 0; i <= points.size(); ++i) {
        // The modulo brings the first point round again for the last index, as GEOS wants its
        // rings closed.
        const Vec2 point = points[i % points.size()];
        GEOSCoordSeq_setXY_r(Context(), sequence, i, point.x, point.y);
    }
    return sequence;
}

Ring PointsOf(const GEOSGeometry* linearRing) {
    const GEOSCoordSequence* sequence = GEOSGeom_getCoordSeq_r(Context(), linearRing);
    unsigned size = 0;
    GEOSCoordSeq_getSize_r(Context(), sequence, &size);
    Ring ring;
    ring.reserve(size);
    // Leaves out the last point, which repeats the first. Adding to i, not subtracting from size,
    // keeps a size of 0 from wrapping round.
    for (unsigned i = 0; i + 1 < size; ++i) {
        glm::dvec2 point;
        GEOSCoordSeq_getXY_r(Context(), sequence, i, &point.x, &point.y);
        ring.emplace_back(point);
    }
    return ring;
}

Ring OutlineOf(const GEOSGeometry* polygon) {
    return PointsOf(GEOSGetExteriorRing_r(Context(), polygon));
}

// Visits polygons at any depth of nested collections. Points and lines, which an intersection can
// leave behind, are passed over, and a null geometry visits nothing, so results of failed calls
// can be passed straight in.
template <class Visit>
void ForEachPolygon(const GEOSGeometry* geometry, const Visit& visit) {
    if (!geometry || GEOSisEmpty_r(Context(), geometry)) return;
    const int type = GEOSGeomTypeId_r(Context(), geometry);
    if (type == GEOS_POLYGON) visit(geometry);
    if (type != GEOS_MULTIPOLYGON && type != GEOS_GEOMETRYCOLLECTION) return;
    for (int i = 0; i < GEOSGetNumGeometries_r(Context(), geometry); ++i)
        ForEachPolygon(GEOSGetGeometryN_r(Context(), geometry, i), visit);
}

// The caller owns the result, which is null when GEOS fails.
GEOSGeometry* MakeValid(const GEOSGeometry* geometry) {
    GEOSMakeValidParams* parameters = GEOSMakeValidParams_create_r(Context());
    GEOSMakeValidParams_setMethod_r(Context(), parameters, GEOS_MAKE_VALID_STRUCTURE);
    // Parts that collapse to a line or a point are dropped, as they fill nothing.
    GEOSMakeValidParams_setKeepCollapsed_r(Context(), parameters, false);
    GEOSGeometry* valid = GEOSMakeValidWithParams_r(Context(), geometry, parameters);
    GEOSMakeValidParams_destroy_r(Context(), parameters);
    return valid;
}

/// Gathers GEOS's loose triangles into ones that share their points.
class TriangleCollector {
public:
    Triangles triangles;

    void AddAll(const GEOSGeometry* collection) {
        ForEachPolygon(collection, [this](const GEOSGeometry* triangle) { Add(OutlineOf(triangle)); });
    }

    // GEOS joins holes to the outline before it triangulates, and fails at that for about one tangle in a hundred.
    // Halving the polygon opens its holes up.
    void Triangulate(const GEOSGeometry* polygon, int depth = 0) {
        // A result that does not cover the polygon's area counts as a failure too, and leads to
        // the split below.
        if (const Geometry result{GEOSConstrainedDelaunayTriangulation_r(Context(), polygon)};
            result && IsSameArea(result.get(), polygon))
            return AddAll(result.get());

        glm::dvec2 low, high;
        if (depth == DeepestSplit || !GEOSGeom_getExtent_r(Context(), polygon, &low.x, &low.y, &high.x, &high.y))
            return;
        // The cuts alternate between x and y. A part that still fails at the deepest level adds no
        // triangles.
        const int axis = depth % 2;
        // The boxes reach 1 beyond the polygon on the outer sides, so only the middle cut touches
        // it. For x from 0 to 10 they span -1 to 5 and 5 to 11.
        glm::dvec2 firstHigh = high + 1.0, secondLow = low - 1.0;
        firstHigh[axis] = secondLow[axis] = (low[axis] + high[axis]) / 2;
        for (auto [from, to] : {std::pair(low - 1.0, firstHigh), std::pair(secondLow, high + 1.0)}) {
            const Geometry box{GEOSGeom_createRectangle_r(Context(), from.x, from.y, to.x, to.y)};
            const Geometry half{GEOSIntersection_r(Context(), polygon, box.get())};
            // A half may fall into several polygons, and each goes on by itself.
            ForEachPolygon(half.get(), [&](const GEOSGeometry* part) { Triangulate(part, depth + 1); });
        }
    }

private:
    static bool IsSameArea(const GEOSGeometry* first, const GEOSGeometry* second) {
        double a = 0, b = 0;
        // The tolerance is relative to the second area: one of 100 may be missed by 0.00001.
        return GEOSArea_r(Context(), first, &a) && GEOSArea_r(Context(), second, &b) && std::abs(a - b) <= 1e-7 * b;
    }

    void Add(Ring corners) {
        // The corners are floats by now, and a thin triangle may have collapsed onto a line; its
        // turn of 0 drops it.
        const double turn = corners.size() == 3 ? Turn(corners[0], corners[1], corners[2]) : 0;
        if (turn == 0) return;
        // Swapping two corners turns a clockwise triangle counter-clockwise, as Triangles
        // promises.
        if (turn < 0) std::swap(corners[1], corners[2]);
        triangles.corners.push_back({IndexOf(corners[0]), IndexOf(corners[1]), IndexOf(corners[2])});
    }

    // Points are shared only when their floats are equal. The size of the list is the index that a
    // new point is about to take.
    int IndexOf(Vec2 point) {
        const auto [entry, isNew] = indices.try_emplace({point.x, point.y}, int(triangles.points.size()));
        if (isNew) triangles.points.push_back(point);
        return entry->second;
    }

    std::map<std::pair<float, float>, int> indices;
};

}  // namespace

void Region::Deleter::operator()(GEOSGeom_t* geometry) const {
    GEOSGeom_destroy_r(Context(), geometry);
}

// Takes ownership of the result. A null one, from a failed operation, leaves the region as it was.
void Region::Replace(GEOSGeom_t* result) {
    if (result) geometry.reset(result);
}

Region Region::Fill(std::span<const Vec2> ring) {
    Region region;
    // Past this check the ring has at least three different points, so `distinct` cannot be empty
    // below.
    if (!EnclosesArea(ring)) return region;
    Ring distinct;
    std::ranges::unique_copy(ring, std::back_inserter(distinct));
    // ClosedSequence repeats the first point itself, so a ring that came closed must lose its own
    // repeat.
    if (distinct.front() == distinct.back()) distinct.pop_back();

    // The ring takes over the sequence and the polygon takes over the ring, so only the polygon is
    // left to free.
    GEOSGeometry* shell = GEOSGeom_createLinearRing_r(Context(), ClosedSequence(distinct));
    region.geometry.reset(GEOSGeom_createPolygon_r(Context(), shell, nullptr, 0));
    // GEOS answers 2 when the check itself fails, hence the comparison with 1. MakeValid has read
    // the old geometry before reset frees it.
    if (GEOSisValid_r(Context(), region.geometry.get()) != 1) region.geometry.reset(MakeValid(region.geometry.get()));
    return region;
}

void Region::Subtract(const Region& other) {
    if (geometry && other.geometry) Replace(GEOSDifference_r(Context(), geometry.get(), other.geometry.get()));
}

void Region::Toggle(Region other) {
    // Toggling onto nothing gives the other region whole, so its geometry is simply taken over.
    if (!geometry)
        geometry = std::move(other.geometry);
    else if (other.geometry)
        Replace(GEOSSymDifference_r(Context(), geometry.get(), other.geometry.get()));
}

void Region::Simplify(float tolerance) {
    if (!geometry || !(tolerance > 0)) return;
    Geometry simpler{GEOSTopologyPreserveSimplify_r(Context(), geometry.get(), tolerance)};
    // If simplifying fails or gives an invalid geometry, the full one stays.
    if (simpler && GEOSisValid_r(Context(), simpler.get()) == 1) geometry = std::move(simpler);
}

std::vector<Shape> Region::Parts() const {
    std::vector<Shape> parts;
    ForEachPolygon(geometry.get(), [&](const GEOSGeometry* polygon) {
        Shape& part = parts.emplace_back(OutlineOf(polygon));
        for (int i = 0; i < GEOSGetNumInteriorRings_r(Context(), polygon); ++i)
            part.holes.push_back(PointsOf(GEOSGetInteriorRingN_r(Context(), polygon, i)));
    });
    return parts;
}

Triangles Region::Triangulate() const {
    TriangleCollector collector;
    ForEachPolygon(geometry.get(), [&](const GEOSGeometry* polygon) { collector.Triangulate(polygon); });
    // A member of a local variable is not moved on return by itself, so without the move the lists
    // would be copied.
    return std::move(collector.triangles);
}

Triangles Region::TriangulateHull(std::span<const Vec2> points) {
    if (!EnclosesArea(points)) return {};
    // The line only carries the points to GEOS; its segments do not constrain the triangles.
    const Geometry sites{GEOSGeom_createLineString_r(Context(), ClosedSequence(points))};
    // Tolerance 0 snaps no points together, and false asks for triangles, not edges.
    const Geometry result{GEOSDelaunayTriangulation_r(Context(), sites.get(), 0, false)};
    TriangleCollector collector;
    collector.AddAll(result.get());
    return std::move(collector.triangles);
}

}  // namespace Engine::Polygons
