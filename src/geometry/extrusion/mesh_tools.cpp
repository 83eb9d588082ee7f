/*
 * Turns planar rings into triangle meshes and thickens those into solids. A ring's normal from
 * PlaneNormalOf goes to Fill, whose flat mesh can get UVs and back faces or be swept by Extrude,
 * and SolveNormals then shades the result. Extrude copies UVs from the flat mesh, so they have to
 * be fitted before it runs, while it leaves normals to a later step. Show and Fit hand a finished
 * mesh to a renderer or a collider.
 */
#include "geometry/extrusion/mesh_tools.h"

#include <numeric>

#include "engine/polygon/polygon.h"

using namespace Engine;

namespace Gonflo::MeshTools {
namespace {

using Edge = std::pair<std::uint32_t, std::uint32_t>;

/// Vertices in one cell of this size count as the same point.
constexpr float WeldCell = 1e-4f;

// Finds the edges that belong to one side only: an inner edge is walked in opposite directions by
// its two triangles, so its reverse is in the list too. Triangles 0,1,2 and 0,2,3 hold both 2-0
// and 0-2, which leaves 0-1, 1-2, 2-3 and 3-0. Neighbours must share vertex indices, as equal
// positions are not compared. The edges keep their triangle's direction, on which the winding of
// the walls in Extrude depends.
std::vector<Edge> BoundaryOf(const Mesh::Indices& indices) {
    std::vector<Edge> edges;
    for (std::size_t i = 0; i < indices.size(); ++i)
        edges.emplace_back(indices[i], indices[i % 3 == 2 ? i - 2 : i + 1]);
    // The binary search below needs sorted edges.
    std::ranges::sort(edges);
    std::vector<Edge> boundary;
    for (const auto& [start, end] : edges)
        if (!std::ranges::binary_search(edges, Edge(end, start))) boundary.emplace_back(start, end);
    return boundary;
}

}  // namespace

// The widest triangle from the first point serves, where the ring's own area may cancel out as in a figure of eight.
Vec3 PlaneNormalOf(std::span<const Vec3> ring) {
    if (ring.empty()) return {};
    const Vec3 origin = ring.front();
    const Vec3 reach = std::ranges::max(ring, {}, [&](Vec3 point) { return SquaredLength(point - origin); }) - origin;
    const auto spanned = [&](Vec3 point) { return glm::cross(reach, point - origin); };
    const Vec3 normal =
        Normalized(spanned(std::ranges::max(ring, {}, [&](Vec3 point) { return SquaredLength(spanned(point)); })));
    // A ring whose points coincide or lie on one line has no usable cross product; a result that
    // is not finite becomes zero, which Fill turns into a null mesh.
    if (!std::isfinite(SquaredLength(normal))) return {};
    return normal.z > 0 ? -normal : normal;
}

MeshPtr Fill(const Outline& outside, std::span<const Outline> holes, Vec3 planeNormal) {
    if (outside.empty() || planeNormal == Vec3()) return nullptr;
    // Triangulation works in two dimensions, so the plane is first turned to face along z. The
    // points then share one depth, which is dropped with z and put back from the first outside
    // point before turning back.
    const Quat flatten = FromToRotation(planeNormal, -Axis::Forward);
    const auto flat = [&](const Outline& outline) {
        Polygons::Ring ring;
        for (Vec3 point : outline) ring.emplace_back(flatten * point);
        return ring;
    };
    Polygons::Shape shape{flat(outside)};
    std::ranges::transform(holes, std::back_inserter(shape.holes), flat);
    const Polygons::Triangles triangles = Polygons::Triangulate(shape);
    if (triangles.corners.empty()) return nullptr;

    const float depth = (flatten * outside.front()).z;
    std::vector<Vec3> vertices;
    for (Vec2 point : triangles.points) vertices.push_back(glm::conjugate(flatten) * Vec3(point, depth));
    Mesh::Indices indices;
    // Reading the corners backwards reverses the winding that Triangulate gives.
    for (const auto& corners : triangles.corners) indices.insert(indices.end(), corners.rbegin(), corners.rend());

    auto mesh = std::make_shared<Mesh>();
    // The vertex count is needed here, before the vertices are moved away.
    mesh->normals.assign(vertices.size(), planeNormal);
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(indices));
    return mesh;
}

void FitUvsToBounds(Mesh& mesh) {
    const Bounds& bounds = mesh.GetBounds();
    // One divisor for both axes keeps the texture's proportions: a mesh of 4 by 2 gets u up to 1
    // and v up to 0.5.
    const float extent = std::max(bounds.Size().x, bounds.Size().y);
    mesh.uvs[0].clear();
    for (Vec3 vertex : mesh.Vertices()) mesh.uvs[0].push_back(extent > 0 ? Vec2(vertex - bounds.min) / extent : Vec2());
}

// The copy has vertices of its own, so that front and back don't average their opposite normals.
// UVs are not extended to the new vertices; FitUvsToBounds has to run afterwards, as it does in
// BuildSlab.
void AddBackFaces(Mesh& mesh, Vec3 mirror) {
    const std::uint32_t count = mesh.VertexCount();
    std::vector<Vec3> vertices = mesh.Vertices();
    for (Vec3 vertex : mesh.Vertices()) vertices.push_back(vertex * mirror);
    Mesh::Indices indices = mesh.Triangles();
    for (std::size_t i = 0; i + 2 < mesh.Triangles().size(); i += 3)
        for (std::size_t corner : {0, 2, 1}) indices.push_back(mesh.Triangles()[i + corner] + count);
    mesh.SetVertices(std::move(vertices));
    mesh.SetTriangles(std::move(indices));
    mesh.RecalculateNormals();
}

MeshPtr Extrude(const Mesh& flat, std::span<const Mat4> sections) {
    auto solid = std::make_shared<Mesh>();
    if (sections.empty()) return solid;
    std::vector<Vec3> vertices;
    Mesh::Indices indices;
    // Appends a vertex and its UV together, which keeps both lists parallel, and returns the new
    // index.
    const auto add = [&](std::size_t section, std::uint32_t source) {
        vertices.push_back(MultiplyPoint(sections[section], flat.Vertices()[source]));
        solid->uvs[0].push_back(flat.uvs[0].empty() ? Vec2() : flat.uvs[0][source]);
        return std::uint32_t(vertices.size() - 1);
    };

    // The caps must be added first: the front then has the same indices as the flat mesh, and the
    // back those plus count. Walking the triangles backwards below makes the back cap face the
    // other way. A square with two sections gives 8 cap vertices and 16 for its four wall quads.
    const std::uint32_t count = flat.VertexCount();
    for (std::size_t section : {std::size_t(0), sections.size() - 1})
        for (std::uint32_t i = 0; i < count; ++i) add(section, i);
    indices = flat.Triangles();
    for (auto index = flat.Triangles().rbegin(); index != flat.Triangles().rend(); ++index)
        indices.push_back(*index + count);

    // Each quad of the wall has vertices of its own, so that any edge can stay hard.
    for (const auto& [start, end] : BoundaryOf(flat.Triangles())) {
        for (std::size_t section = 0; section + 1 < sections.size(); ++section) {
            // The quad starts from end to start, against the cap's own direction along that edge,
            // so that wall and cap wind consistently.
            const std::array quad{add(section, end), add(section, start), add(section + 1, start),
                                  add(section + 1, end)};
            indices.insert(indices.end(), {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]});
        }
    }
    solid->SetVertices(std::move(vertices));
    solid->SetTriangles(std::move(indices));
    return solid;
}

// Splits no vertices: corners with the same index add into one normal, so an edge can stay hard
// only where its faces have separate vertices, as those from Extrude do.
void SolveNormals(Mesh& mesh, float angle) {
    const std::vector<Vec3>& vertices = mesh.Vertices();
    const Mesh::Indices& indices = mesh.Triangles();
    std::vector<Vec3> faceNormals;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 across = glm::cross(vertices[indices[i + 1]] - vertices[indices[i]],
                                       vertices[indices[i + 2]] - vertices[indices[i]]);
        // A triangle without area gets a zero normal, which adds nothing to its neighbours.
        faceNormals.push_back(SquaredLength(across) > 0 ? glm::normalize(across) : Vec3());
    }

    std::vector<std::array<int, 3>> cells;
    for (Vec3 vertex : vertices)
        cells.push_back(
            {RoundToInt(vertex.x / WeldCell), RoundToInt(vertex.y / WeldCell), RoundToInt(vertex.z / WeldCell)});
    const auto cellOf = [&](std::size_t corner) -> const auto& {
        return cells[indices[corner]];
    };
    std::vector<std::size_t> corners(faceNormals.size() * 3);
    std::iota(corners.begin(), corners.end(), 0);
    // Corners are numbered three to a face, so corner / 3 is the face. Sorting by cell puts the
    // corners that meet at one point next to each other, whatever their vertex indices.
    std::ranges::sort(corners, {}, cellOf);

    // The comparison is between cosines, which fall as angles grow. At 60 degrees the limit is
    // 0.5: faces 30 degrees apart (0.87) blend, and those at a right angle (0) don't.
    const float leastCosine = std::cos(angle * DegToRad);
    mesh.normals.assign(vertices.size(), Vec3());
    for (auto first = corners.begin(); first != corners.end();) {
        const auto last =
            std::find_if(first, corners.end(), [&](std::size_t corner) { return cellOf(corner) != cellOf(*first); });
        for (auto own = first; own != last; ++own)
            for (auto other = first; other != last; ++other)
                if (own == other || glm::dot(faceNormals[*own / 3], faceNormals[*other / 3]) > leastCosine)
                    mesh.normals[indices[*own]] += faceNormals[*other / 3];
        first = last;
    }
    for (Vec3& normal : mesh.normals) normal = Normalized(normal);
}

MeshRenderer& Show(Object& object, MeshPtr mesh, MaterialPtr material) {
    MeshRenderer& renderer = object.GetOrAdd<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.SetMaterial(std::move(material));
    return renderer;
}

MeshCollider3D& Fit(MeshCollider3D& collider, const Mesh* mesh, bool convex, bool trigger) {
    collider.convex = convex;
    collider.isTrigger = trigger;
    // The collider gets copies, so clearing the mesh later leaves its shape intact.
    collider.vertices = mesh ? mesh->Vertices() : std::vector<Vec3>();
    collider.triangles = mesh ? mesh->Triangles() : Mesh::Indices();
    return collider;
}

}  // namespace Gonflo::MeshTools
