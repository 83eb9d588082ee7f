/*
 * Prepares a mesh that is modelled along x and bends copies of it along a path. The constructor
 * turns and scales the shape once; each bend works on a copy, so one source serves many pieces.
 */
#include "geometry/along/source_mesh.h"

using namespace Engine;

namespace Gonflo {

SourceMesh::SourceMesh(const Mesh& mesh, Quat rotation, Vec3 scale) : shape(mesh) {
    std::vector<Vec3> vertices = mesh.Vertices();
    for (Vec3& vertex : vertices) vertex = rotation * vertex * scale;
    shape.SetVertices(std::move(vertices));
    for (Vec3& normal : shape.normals) normal = Normalized(rotation * normal * scale);
    shape.isBall = false;

    // An odd number of negative scales mirrors the mesh and turns its faces inside out, so each
    // index list is reversed: 0, 1, 2 becomes 2, 1, 0.
    if (scale.x * scale.y * scale.z >= 0) return;
    for (int part = 0; part < mesh.SubMeshCount(); ++part)
        shape.SetTriangles({mesh.Triangles(part).rbegin(), mesh.Triangles(part).rend()}, part);
}

MeshPtr SourceMesh::Bend(const std::function<Section(float)>& sectionAt) const {
    const Quat xAlongZ = Euler(0, -90, 0);
    auto bent = std::make_shared<Mesh>(shape);
    std::vector<Vec3> vertices = shape.Vertices();
    std::map<float, Section> sections;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // Vertices with the same x share one section. In a mesh that starts at x = -2, a vertex at
        // -0.5 asks for distance 1.5.
        const auto [known, isNew] = sections.try_emplace(vertices[i].x);
        if (isNew) known->second = sectionAt(vertices[i].x - shape.GetBounds().min.x);
        const Section& section = known->second;
        const Quat turn = section.rotation * xAlongZ;
        vertices[i] =
            section.position + turn * Vec3(0, vertices[i].y * section.scale.y, vertices[i].z * section.scale.x);
        if (i < bent->normals.size()) bent->normals[i] = turn * bent->normals[i];
    }
    bent->SetVertices(std::move(vertices));
    return bent;
}

}  // namespace Gonflo
