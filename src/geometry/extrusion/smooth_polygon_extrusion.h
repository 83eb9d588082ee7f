#pragma once

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "geometry/triangulation/triangulation_extensions.h"

namespace Engine {
class MeshRenderer;
}

namespace Gonflo {

/// Blows a flat outline with holes up into a pillow.
class SmoothPolygonExtrusion : public Engine::Component {
public:
    struct Settings {
        Engine::Ref<Engine::Object> parentForMesh;
        Engine::MaterialPtr material;
        /// Keeps only the largest part of an outline that crosses itself.
        bool useClipper = false;
        /// A tolerance; at 0 only points that nearly coincide are dropped.
        float simplifyPath = 0;
        /// The length that edges are cut to; 0 leaves them whole.
        float subdividePath = 0;
        float minimumAngle = 25;
        float maximumArea = 1;
        TriangulationExtensions::Inflation inflation;
        float uvScale = 1;
    };

    Settings settings;

    Engine::MeshRenderer* GenerateMesh(Engine::Polygons::Shape& shape) const { return GenerateMesh(shape, settings); }
    /// Makes a new object that shows the pillow, and leaves in `shape` the cleaned rings that it was made from.
    /// Null, with a warning, for an outline that encloses nothing.
    static Engine::MeshRenderer* GenerateMesh(Engine::Polygons::Shape& shape, const Settings& settings);
    static std::vector<Engine::Vec2> GenerateUv(std::span<const Engine::Vec3> vertices, float uvScale);

    /// Whether to split a triangle between labelled vertices: one that touches another such, or sticks out of the rim.
    static bool myTriTest(const Triangulation& triangulation, int triangle, float area);
};

}  // namespace Gonflo
