#pragma once

#include <functional>

#include "engine/render/mesh/mesh.h"

namespace Gonflo {

/// No builder lays more copies than this, however small its step.
inline constexpr int MostCopies = 10'000;

/// A mesh modelled along its x axis, turned and then scaled, ready to be bent.
class SourceMesh {
public:
    /// A place on the way that the mesh is bent along, whose z runs along that way.
    struct Section {
        Engine::Vec3 position;
        Engine::Quat rotation;
        /// Across and upward.
        Engine::Vec2 scale{1};
    };

    SourceMesh(const Engine::Mesh& mesh, Engine::Quat rotation, Engine::Vec3 scale);

    /// Along x.
    float Length() const { return shape.GetBounds().Size().x; }
    /// A copy with each vertex in the section that `sectionAt` gives for its distance from the mesh's start.
    Engine::MeshPtr Bend(const std::function<Section(float)>& sectionAt) const;

private:
    Engine::Mesh shape;
};

}  // namespace Gonflo
