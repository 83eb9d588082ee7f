#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/math/math.h"

namespace Engine {

class Mesh;

/// How a mesh's triangles hang together. Vertices in one place count as one, however they are split for shading.
struct MeshTopology {
    static constexpr std::uint32_t None = ~0u;

    struct Triangle {
        std::array<std::uint32_t, 3> corners;
        int subMesh;
    };
    /// An edge as one triangle has it, running clockwise round that triangle.
    struct Side {
        std::uint32_t triangle = None;
        std::uint32_t from = 0;
        std::uint32_t to = 0;
    };
    /// On the rim of an open mesh the second side has no triangle.
    using Edge = std::array<Side, 2>;

    /// Without those that have two corners in one place.
    std::vector<Triangle> triangles;
    std::vector<Edge> edges;
    /// For each vertex, the one that stands for all in its place.
    std::vector<std::uint32_t> places;

    /// Throws when a triangle names a vertex that is not there.
    explicit MeshTopology(const Mesh& mesh);
};

/// Turns normals as `placement` turns surfaces, but not to unit length.
glm::mat3 NormalMatrix(const Mat4& placement);

}  // namespace Engine
