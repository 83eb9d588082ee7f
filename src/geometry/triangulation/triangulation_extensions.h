#pragma once

#include <span>

#include "engine/core/math/curve.h"
#include "engine/polygon/polygon.h"
#include "engine/render/mesh/mesh.h"
#include "geometry/triangulation/triangulation.h"

/// Between triangulations and the engine's points and meshes.
namespace Gonflo::TriangulationExtensions {

std::vector<TriangulationVertex> ToTriangulationVertices(std::span<const Engine::Vec2> points);
void Add(TriangulationInput& polygon, std::span<const Engine::Vec2> contour, bool isHole);
void Add(TriangulationInput& polygon, Engine::Vec2 vertex);

/// At z = 0, facing the camera.
Engine::MeshPtr GenerateFlatMesh(const Triangulation& triangulation);

struct Inflation {
    /// The height at the soft distance `maxSDF` from the rings; a `maxSDF` of 0 stands for the largest there is.
    float inflate = -1.5f;
    float maxSDF = 3;
    /// Height over distance, both as shares of the largest; straight without one.
    std::optional<Engine::AnimationCurve> profile;
};

/// A pillow: the triangulation raised by its soft distance from the nearest ring, and the mirror image of that.
Engine::MeshPtr GenerateInflatedMesh(const Triangulation& triangulation, const Inflation& inflation,
                                     std::span<const Engine::Polygons::Ring> rings, float smoothingAngle);
/// The soft distance to a closed ring: unsigned, and the smaller the more edges are near.
float sdPolygon(std::span<const Engine::Vec2> ring, Engine::Vec2 point);
/// The mesh and its mirror image in z = 0.
Engine::MeshPtr Symmetrize(const Engine::Mesh& source);

/// The two ends of each edge of each triangle, for a debug view.
std::vector<Engine::Vec3> TriangleEdges(const Triangulation& triangulation);

}  // namespace Gonflo::TriangulationExtensions
