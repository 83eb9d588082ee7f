/*
 * Holds triangle geometry and keeps what is derived from it in step. Changes to vertices or
 * triangles drop the cached topology, which Topology builds again when next asked. Normals,
 * colours and UVs are public and stay as they are in SetVertices, so the caller must refill them
 * to match.
 */
#include "engine/render/mesh/mesh.h"

#include "engine/render/mesh/mesh_topology.h"

namespace Engine {
namespace {

/// Where only one of the two meshes has the values, the other's vertices get `filler`.
template <class T>
void AppendChannel(std::vector<T>& own, std::size_t ownCount, std::vector<T> added, std::size_t addedCount, T filler) {
    // A channel that neither mesh has stays empty, which keeps the rule of one value for each
    // vertex or none.
    if (own.empty() && added.empty()) return;
    own.resize(ownCount, filler);
    added.resize(addedCount, filler);
    own.insert(own.end(), added.begin(), added.end());
}

}  // namespace

void Mesh::SetVertices(std::vector<Vec3> next) {
    vertices = std::move(next);
    // Starting from the first vertex keeps the origin out of the bounds of a mesh that lies away
    // from it.
    bounds = vertices.empty() ? Bounds{} : Bounds{vertices.front(), vertices.front()};
    for (const Vec3& vertex : vertices) bounds.Include(vertex);
    topology.reset();
    // New vertices need not form a sphere, so a caller that builds a ball sets the mark
    // afterwards.
    isBall = false;
}

const Mesh::Indices& Mesh::Triangles(int subMesh) const {
    static const Indices None;
    return subMesh >= 0 && subMesh < SubMeshCount() ? subMeshes[subMesh] : None;
}

void Mesh::SetTriangles(Indices indices, int subMesh) {
    // Thrown before anything changes. The indices are not compared with the vertex count here.
    if (subMesh < 0 || indices.size() % 3 != 0) throw std::invalid_argument("A sub-mesh takes whole triangles");
    if (subMesh >= SubMeshCount()) subMeshes.resize(subMesh + 1);
    subMeshes[subMesh] = std::move(indices);
    topology.reset();
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vec3(0));
    for (const Indices& indices : subMeshes) {
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const Vec3 a = vertices.at(indices[i]), b = vertices.at(indices[i + 1]), c = vertices.at(indices[i + 2]);
            // The cross product is normalized before it is added, so a large triangle counts no
            // more than a small one.
            const Vec3 facing = glm::cross(Normalized(b - a), Normalized(c - a));
            for (std::size_t corner = i; corner < i + 3; ++corner) normals[indices[corner]] += Normalized(facing);
        }
    }
    for (Vec3& normal : normals) normal = Normalized(normal);
}

void Mesh::Append(const Mesh& other, const Mat4& placement, int subMesh) {
    // The loops below grow the vectors that they read from, so a mesh is appended to itself by way
    // of a copy.
    if (&other == this) return Append(Mesh(other), placement, subMesh);
    const std::size_t count = vertices.size(), added = other.vertices.size();
    const bool mirrored = glm::determinant(glm::mat3(placement)) < 0;
    if (Triangles(subMesh).empty()) SetTriangles({}, subMesh);
    Indices& indices = subMeshes[subMesh];
    // Indices move up by the old vertex count: with 4 vertices present, 2 becomes 6. Mirroring
    // would turn the triangles inside out, so their list is then read backwards, 0 1 2 becoming 2
    // 1 0.
    for (const Indices& part : other.subMeshes)
        for (std::size_t i = 0; i < part.size(); ++i)
            indices.push_back(std::uint32_t(count) + part[mirrored ? part.size() - 1 - i : i]);

    const glm::mat3 turn = NormalMatrix(placement);
    std::vector<Vec3> turned = other.normals;
    for (Vec3& normal : turned) normal = Normalized(turn * normal);
    AppendChannel(normals, count, std::move(turned), added, -Axis::Forward);
    AppendChannel(colors, count, other.colors, added, Color::White);
    for (int channel = 0; channel < UvChannels; ++channel)
        AppendChannel(uvs[channel], count, other.uvs[channel], added, Vec2(0));

    for (const Vec3& vertex : other.vertices) {
        const Vec3 placed = vertices.emplace_back(MultiplyPoint(placement, vertex));
        if (vertices.size() == 1) bounds = {placed, placed};
        bounds.Include(placed);
    }
    topology.reset();
    isBall = false;
}

void Mesh::Clear() {
    std::string kept = std::move(name);
    *this = {};
    name = std::move(kept);
}

const MeshTopology& Mesh::Topology() const {
    // Copies of a mesh share this result until one of them changes and drops its own pointer.
    if (!topology) topology = std::make_shared<MeshTopology>(*this);
    return *topology;
}

}  // namespace Engine
