/*
 * Finds which triangles of a mesh share an edge, even where the mesh has split its vertices for
 * shading. Weld first gives each vertex a representative for its place; the constructor then
 * matches sides by those places, while the sides themselves keep the mesh's own vertex numbers.
 * NormalMatrix stands apart and turns a placement into one for normals.
 */
#include "engine/render/mesh/mesh_topology.h"

#include "engine/render/mesh/mesh.h"

namespace Engine {
namespace {

/// Vertices are in one place when they fall into the same cell of a grid with this many cells across the mesh.
constexpr float WeldCells = 30011;
// Keeps the division in Weld finite for a mesh whose points all coincide.
constexpr float MinSize = 1e-9f;

std::vector<std::uint32_t> Weld(const Mesh& mesh) {
    const float scale = WeldCells / std::max(glm::length(mesh.GetBounds().Size()), MinSize);
    std::vector<std::pair<std::array<int, 3>, std::uint32_t>> cells;
    for (const Vec3& vertex : mesh.Vertices()) {
        const Vec3 at = (vertex - mesh.GetBounds().min) * scale;
        cells.push_back({{RoundToInt(at.x), RoundToInt(at.y), RoundToInt(at.z)}, std::uint32_t(cells.size())});
    }
    // Sorting puts equal cells side by side with the lowest vertex first, and each repeat copies
    // the place before it. If vertices 2, 5 and 9 share a cell, all three get place 2.
    std::ranges::sort(cells);
    std::vector<std::uint32_t> places(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const bool repeated = i > 0 && cells[i].first == cells[i - 1].first;
        places[cells[i].second] = repeated ? places[cells[i - 1].second] : cells[i].second;
    }
    return places;
}

}  // namespace

MeshTopology::MeshTopology(const Mesh& mesh) : places(Weld(mesh)) {
    // The edges that still lack their second side, by the places they run from and to.
    std::unordered_multimap<std::uint64_t, std::size_t> open;
    const auto key = [&](std::uint32_t from, std::uint32_t to) {
        return std::uint64_t(places[from]) << 32 | places[to];
    };
    const auto addSide = [&](std::uint32_t from, std::uint32_t to) {
        const Side side{std::uint32_t(triangles.size()), from, to};
        // Neighbours that wind the same way run along their common edge in opposite directions:
        // after 1 to 2 in one triangle comes 2 to 1 in the next. A matched edge is erased, so a
        // third triangle there starts a new one.
        if (const auto opposite = open.find(key(to, from)); opposite != open.end()) {
            edges[opposite->second][1] = side;
            open.erase(opposite);
        } else {
            open.emplace(key(from, to), edges.size());
            edges.push_back({side, Side{}});
        }
    };

    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
        const Mesh::Indices& indices = mesh.Triangles(subMesh);
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
            if (std::max({a, b, c}) >= places.size())
                throw std::out_of_range("A triangle of the mesh '" + mesh.name + "' names a vertex that is not there");
            // Left in, such a triangle could pair two of its own sides with each other.
            if (places[a] == places[b] || places[b] == places[c] || places[c] == places[a]) continue;
            // The sides go in before their triangle, since addSide takes triangles.size() as its
            // index.
            addSide(a, b);
            addSide(b, c);
            addSide(c, a);
            triangles.push_back({{a, b, c}, subMesh});
        }
    }
}

glm::mat3 NormalMatrix(const Mat4& placement) {
    const Vec3 x = Vec3(placement[0]), y = Vec3(placement[1]), z = Vec3(placement[2]);
    // Cofactors are the inverse transpose times the determinant, and they exist even when an axis
    // is scaled to zero. The sign below undoes the flip that a mirroring placement would cause.
    const glm::mat3 cofactors(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
    const float longest = std::max({glm::length(cofactors[0]), glm::length(cofactors[1]), glm::length(cofactors[2])});
    return longest > 0 ? cofactors * (Sign(glm::dot(x, cofactors[0])) / longest) : cofactors;
}

}  // namespace Engine
