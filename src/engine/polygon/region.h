#pragma once

#include <memory>

#include "engine/polygon/polygon.h"

struct GEOSGeom_t;

namespace Engine::Polygons {

/// A valid area of the plane, maybe in several parts and maybe empty: the one place that speaks to GEOS.
/// An operation that GEOS fails at leaves the region as it was.
class Region {
public:
    /// What the ring winds around, however it crosses itself.
    static Region Fill(std::span<const Vec2> ring);
    static Triangles TriangulateHull(std::span<const Vec2> points);

    void Subtract(const Region& other);
    /// Keeps what lies in exactly one of the two.
    void Toggle(Region other);
    /// Moves the boundary by at most `tolerance` to save points; no part or hole is lost.
    void Simplify(float tolerance);

    std::vector<Shape> Parts() const;
    Triangles Triangulate() const;

    struct Deleter {
        void operator()(GEOSGeom_t* geometry) const;
    };
    using Geometry = std::unique_ptr<GEOSGeom_t, Deleter>;

private:
    void Replace(GEOSGeom_t* result);

    Geometry geometry;
};

}  // namespace Engine::Polygons
