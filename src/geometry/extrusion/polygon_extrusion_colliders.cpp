/*
 * Gives an extruded solid its physics: AddPhysics sets the layer, passes the outlines on to the 2D
 * or 3D collider builder, then adds the rigid body. All of this goes on the object of
 * newMeshFilter, so the mesh must have been made first. In 3D a solid gets either one collider
 * with a whole mesh or, to stay concave, one convex prism for each big enough triangle of its flat
 * face.
 */
#include "engine/physics/colliders.h"
#include "engine/physics/physics_3d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "geometry/extrusion/polygon_extrusion.h"

using namespace Engine;

namespace Gonflo {
namespace {

/// A triangle gives a prism only when the square of twice its area is above this.
constexpr float SmallestPrism = 0.025f;
// Corners 0 to 2 are the front triangle and 3 to 5 the same corners at the back. Each side takes
// two triangles, such as 0 3 4 and 0 4 1 between the first two corners; the back runs 5 4 3, so
// that it faces away from the front.
const Mesh::Indices PrismTriangles{0, 1, 2, 1, 4, 5, 1, 5, 2, 0, 3, 4, 0, 4, 1, 2, 5, 3, 2, 3, 0, 5, 4, 3};

}  // namespace

void PolygonExtrusion::AddPhysics(const Outlines& full, const ExtrusionSettings& settings, BezierCurve* path) {
    if (!settings.extrudeMesh || !newMeshFilter) return;
    Object& solid = newMeshFilter->object;
    solid.SetLayer(settings.layer.Value());
    if (settings.IsCollider2D()) AddCollider2D(full);
    if (settings.IsCollider3D()) AddColliders3D(full, settings, path);

    if (!settings.addRigidBody) return;
    if (settings.colliderType == COLLIDER_TYPE::COLLIDER_3d)
        solid.Add<Rigidbody3D>().isKinematic = settings.kinematicRigidbody;
    else
        solid.Add<Rigidbody2D>(settings.kinematicRigidbody ? BodyType::Kinematic : BodyType::Dynamic);
}

void PolygonExtrusion::AddCollider2D(const Outlines& full) {
    const Outlines traced =
        Outlines{outlines.outside, full.holes}.Simplified(simplifyCollider ? simplifyColliderCurve : 0);
    // Paths combine even-odd, so what a hole covers beyond the outline would turn solid.
    std::vector<PolygonCollider2D::Path> paths = Polygons::RingsOf(Polygons::Untangle(traced.InPlane()));

    newPolygonCollider = newMeshFilter->object.Add<PolygonCollider2D>();
    newPolygonCollider->SetPaths(std::move(paths));
    // Cancels the object's own shift: with the object at x = 2, unrotated and unscaled, a path
    // point at 5 sits at 3 in its space and so still lands on 5 in its parent's.
    newPolygonCollider->SetOffset(-newMeshFilter->transform.LocalPosition());
    newPolygonCollider->SetTrigger(triggerCollider);
    if (physicMaterial2D) newPolygonCollider->SetMaterial(*physicMaterial2D);
}

void PolygonExtrusion::AddColliders3D(const Outlines& full, const ExtrusionSettings& settings, BezierCurve* path) {
    Object& solid = newMeshFilter->object;
    const float tolerance = ToleranceIn(solid, settings.simplifyColliderCurve);
    if (settings.keepConcaveCollider && !settings.convexCollider) {
        const Outlines coarse =
            settings.IsSmooth() ? full.Simplified(tolerance) : outlines.Simplified(settings.simplifyColliderCurve);
        newMeshColliders.clear();
        for (const MeshPtr& piece : CreateConcaveMeshColliders(coarse, settings))
            newMeshColliders.emplace_back(MeshTools::Fit(solid.Add<MeshCollider3D>(), piece.get(), true, false));
        return;
    }
    const bool isSimplified = settings.simplifyCollider && !settings.convexCollider;
    // A convex collider takes the shown mesh itself, even when simplifyCollider is set.
    const MeshPtr mesh = isSimplified ? ExtrudedMesh(full.Simplified(tolerance), settings, path) : newMeshFilter->mesh;
    newMeshCollider =
        MeshTools::Fit(solid.Add<MeshCollider3D>(), mesh.get(), settings.convexCollider, settings.triggerCollider);
}

// Builds the simplified mesh from the curves and only returns it; no collider is added here.
MeshPtr PolygonExtrusion::CreateMeshCollider() {
    if (!extrudeMesh || !outsideBezierCurve) return nullptr;
    return ExtrudedMesh(ReadCurves().Simplified(ToleranceIn(object, simplifyColliderCurve)), *this, extrusionCurve);
}

std::vector<MeshPtr> PolygonExtrusion::CreateConcaveMeshColliders(const Outlines& from,
                                                                  const ExtrusionSettings& settings) {
    const MeshPtr flat = FlatMesh(from);
    if (!flat) return {};
    const Vec3 back = Axis::Forward * settings.extrusionDepth;
    // At a depth of 2 a smooth solid reaches from -2 to 2 along the axis, a plain one from 0 to 2.
    const Vec3 front = settings.IsSmooth() ? -back : Vec3();

    std::vector<MeshPtr> pieces;
    const Mesh::Indices& indices = flat->Triangles();
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vec3 a = flat->Vertices()[indices[i]];
        const Vec3 b = flat->Vertices()[indices[i + 1]];
        const Vec3 c = flat->Vertices()[indices[i + 2]];
        // Drops areas up to about 0.079, since the square of 2 * 0.079 is just under 0.025.
        if (SquaredLength(glm::cross(b - a, c - a)) <= SmallestPrism) continue;
        Mesh& prism = *pieces.emplace_back(std::make_shared<Mesh>());
        prism.SetVertices({a + front, b + front, c + front, a + back, b + back, c + back});
        prism.SetTriangles(PrismTriangles);
    }
    return pieces;
}

}  // namespace Gonflo
