#pragma once

#include "engine/core/component.h"
#include "geometry/triangulation/triangulation.h"

namespace Gonflo {

/// A bench for trying the triangulator by hand. The game does not use it.
class TriangulationNewTest : public Engine::Component {
public:
    int vertexCount = 0;
    float uvScale = 1;
    std::vector<Engine::Vec2> contour;
    std::optional<Triangulation> triangulationMesh;

    void GenerateRandomPoints();
    /// Triangulates the points of `contour`.
    void Triangulate();
    /// Puts `RefineRegions` in the scene, in the material of this object's renderer.
    Engine::Object& TestShape();

    /// A ring of two regions, of which the inner is meshed more finely.
    static Triangulation RefineRegions();
    static TriangulationInput CreateRingPolygon(float radius, float edgeLength);
    static Contour Circle(float radius, Engine::Vec2 center, float edgeLength, int label);
};

}  // namespace Gonflo
