/*
 * Mirrors a built extrusion under other objects. A clone registers with its source on waking, and
 * the source calls BuildClones at the end of each build from curves, which replaces the children
 * made before. Mesh and materials are shared with the source, while collider shapes are copied.
 */
#include "geometry/extrusion/polygon_extrusion_clone.h"

#include "engine/physics/colliders.h"
#include "engine/physics/physics_3d.h"
#include "engine/render/mesh/mesh_renderer.h"

using namespace Engine;

namespace Gonflo {
namespace {

void Copy(const MeshRenderer& source, Object& clone) {
    clone.SetLayer(source.object.Layer());
    clone.transform.SetLocalScale(source.transform.LocalScale());
    clone.transform.SetLocalRotation(source.transform.LocalRotation());
    clone.transform.SetLocalPosition(source.transform.LocalPosition() * 2.f);

    MeshRenderer& renderer = clone.Add<MeshRenderer>(source.mesh);
    renderer.SetMaterials(source.SharedMaterials());
    renderer.castShadows = source.castShadows;

    if (const auto* original = source.object.Get<MeshCollider3D>()) {
        MeshCollider3D& collider = clone.Add<MeshCollider3D>();
        collider.vertices = original->vertices;
        collider.triangles = original->triangles;
        collider.convex = original->convex;
    }
    // Only the first path is carried over; a collider without paths is skipped, as front() needs
    // one.
    if (const auto* original = source.object.Get<PolygonCollider2D>(); original && !original->Paths().empty())
        clone.Add<PolygonCollider2D>(original->Paths().front());
}

}  // namespace

void PolygonExtrusionClone::Awake() {
    if (polygonExtrusionHoleSource) polygonExtrusionHoleSource->AddClone(*this);
}

void PolygonExtrusionClone::OnDestroy() {
    // Leaving the source's list comes first, so that it no longer counts on this clone.
    if (polygonExtrusionHoleSource) polygonExtrusionHoleSource->RemoveClone(*this);
    EraseClones();
}

void PolygonExtrusionClone::BuildClones(std::span<MeshRenderer* const> meshFilters) {
    EraseClones();
    if (!polygonExtrusionHoleSource) return;
    // The number is the position in the input, so a null entry leaves a gap: clone_0 may be
    // followed by clone_2.
    for (std::size_t i = 0; i < meshFilters.size(); ++i)
        if (meshFilters[i]) Copy(*meshFilters[i], *goClones.emplace_back(object.AddChild(fmt::format("clone_{}", i))));
}

void PolygonExtrusionClone::EraseClones() {
    // The list is emptied before anything is destroyed, and children already gone are skipped, so
    // repeated calls do no harm.
    for (Object* clone : std::exchange(goClones, {}))
        if (clone) clone->Destroy();
}

}  // namespace Gonflo
