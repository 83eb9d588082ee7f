#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/math.h"

namespace Engine {

struct MeshTopology;

/// Triangles, whose front is the side from which their corners run clockwise.
class Mesh {
public:
    using Indices = std::vector<std::uint32_t>;
    static constexpr int UvChannels = 8;

    std::string name;
    /// These hold one value for each vertex, or none. Only the first UV channel is drawn with.
    std::vector<Vec3> normals;
    std::vector<Color> colors;
    std::array<std::vector<Vec2>, UvChannels> uvs;
    /// Marks a sphere about the origin, of diameter 1, which is drawn as a perfect disc unless it is textured.
    bool isBall = false;

    const std::vector<Vec3>& Vertices() const { return vertices; }
    int VertexCount() const { return int(vertices.size()); }
    /// Also works out the bounds.
    void SetVertices(std::vector<Vec3> vertices);
    const Bounds& GetBounds() const { return bounds; }

    int SubMeshCount() const { return int(subMeshes.size()); }
    /// Empty for a sub-mesh that is not there.
    const Indices& Triangles(int subMesh = 0) const;
    /// Three indices a triangle. Adds sub-meshes as needed.
    void SetTriangles(Indices indices, int subMesh = 0);

    /// Gives each vertex the mean direction of the triangles that use it.
    void RecalculateNormals();
    /// Adds another mesh's sub-meshes, moved by `placement`, to one of this mesh's.
    void Append(const Mesh& other, const Mat4& placement = Mat4(1), int subMesh = 0);
    void Clear();

    /// Which triangles meet along which edges; worked out on first use.
    const MeshTopology& Topology() const;

private:
    std::vector<Vec3> vertices;
    std::vector<Indices> subMeshes;
    Bounds bounds;
    mutable std::shared_ptr<const MeshTopology> topology;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace Engine
