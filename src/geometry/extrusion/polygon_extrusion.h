#pragma once

#include <functional>

#include "engine/core/math/curve.h"
#include "engine/physics/collider_2d.h"
#include "engine/polygon/polygon.h"
#include "engine/render/material.h"
#include "framework/utility/scene/single_layer.h"
#include "geometry/curves/bezier_curve.h"
#include "geometry/extrusion/mesh_tools.h"

namespace Engine {
class MeshRenderer;
class PolygonCollider2D;
}  // namespace Engine

namespace Gonflo {

class PolygonExtrusionClone;

/// Flat and maybe extruded, or inflated.
enum class ExtrusionType { NORMAL, SMOOTH };
enum class COLLIDER_TYPE { COLLIDER_2d, COLLIDER_3d };

/// How an outline becomes a mesh and its colliders.
struct ExtrusionSettings {
    std::string meshName = "extrusion";
    Engine::MaterialPtr polygonMaterial;
    /// A tolerance for the outlines, in world units.
    float simplifyCurve = 0;
    /// Edges sharper than this many degrees stay hard.
    float meshSmoothingAngle = 60;
    /// Without it the mesh is flat, and has no collider, body or layer.
    bool extrudeMesh = false;
    ExtrusionType extrusionType = ExtrusionType::NORMAL;
    /// A slab reaches this far behind the outline, and a pillow this far to both sides.
    float extrusionDepth = 0;
    float shiftExtrusion = 0;
    int sortingOrder = 0;
    bool doubleSided = false;
    bool hideRenderer = false;

    /// For the inflated kind; see `SmoothPolygonExtrusion::Settings`.
    float subdividePath = 0;
    float minTriangleAngle = 25;
    float maxTriangleArea = 10;
    float maxDistanceSDF = 20;
    bool useClipperToSimplify = false;
    bool useSmoothCurveOnTop = false;
    Engine::AnimationCurve smoothCurve;

    bool addMeshCollider = true;
    COLLIDER_TYPE colliderType = COLLIDER_TYPE::COLLIDER_3d;
    bool triggerCollider = false;
    /// In 3D: one convex collider, or else with `keepConcaveCollider` a prism for each triangle.
    bool convexCollider = true;
    bool keepConcaveCollider = false;
    bool simplifyCollider = false;
    float simplifyColliderCurve = 0.5f;
    SingleLayer layer{0};
    std::optional<Engine::PhysicsMaterial2D> physicMaterial2D;
    bool addRigidBody = false;
    bool kinematicRigidbody = false;

    bool IsCollider2D() const { return addMeshCollider && colliderType == COLLIDER_TYPE::COLLIDER_2d; }
    bool IsCollider3D() const { return addMeshCollider && colliderType == COLLIDER_TYPE::COLLIDER_3d; }
    bool IsSmooth() const { return extrusionType == ExtrusionType::SMOOTH; }
};

/// Turns closed curves into level geometry: a child object with a mesh and colliders, in this object's space.
class PolygonExtrusion : public Engine::Component, public ExtrusionSettings {
public:
    using Outline = MeshTools::Outline;

    struct Outlines {
        Outline outside;
        std::vector<Outline> holes;

        Outlines Simplified(float tolerance) const;
        /// Without z.
        Engine::Polygons::Shape InPlane() const;
    };

    Engine::Ref<BezierCurve> outsideBezierCurve;
    std::vector<Engine::Ref<BezierCurve>> holeBezierCurves;
    /// A path to sweep the flat mesh along, in place of the straight depth.
    Engine::Ref<BezierCurve> extrusionCurve;
    bool createMeshAtStart = false;
    /// The mesh has been handed on, and so outlives this component. Erasing clears it.
    bool meshSaved = false;
    /// Worked out from the outline while it is zero, and then kept.
    Engine::Vec3 planeNormal;

    /// What the last build made, for reading.
    Outlines outlines;
    Engine::Ref<Engine::MeshRenderer> newMeshFilter;
    Engine::Ref<Engine::MeshCollider3D> newMeshCollider;
    std::vector<Engine::Ref<Engine::MeshCollider3D>> newMeshColliders;
    Engine::Ref<Engine::PolygonCollider2D> newPolygonCollider;
    float polygonArea = 0;
    Engine::Vec2 polygonCentroid;

    /// Builds from the curves, in place of what was built before.
    void CreateMesh();
    /// Builds from given outlines under `parent` (null: this object), with 3D colliders only, no clones and no
    /// callback. Leaves in `given` the outlines that an inflated mesh was really made from. Returns the mesh's object,
    /// or null.
    Engine::Object* CreateMesh(Outlines& given, Engine::Object* parent, const ExtrusionSettings& settings,
                               bool forcePlaneNormal = false);
    void EraseMesh();
    /// Called at the end of each build from the curves.
    void SetCallback(std::function<void(PolygonExtrusion&)> callback) { callBack = std::move(callback); }
    void AddClone(PolygonExtrusionClone& clone);
    void RemoveClone(PolygonExtrusionClone& clone);
    void CalculateAreaAndCentroid(std::span<const Engine::Vec3> vertices);
    /// A coarser extrusion of the curves to collide with; null when they give none.
    Engine::MeshPtr CreateMeshCollider();
    /// A prism for each triangle of the outlines that is not tiny.
    std::vector<Engine::MeshPtr> CreateConcaveMeshColliders(const Outlines& from, const ExtrusionSettings& settings);

private:
    void Start() override;
    void OnDestroy() override;

    Outlines ReadCurves();
    void DestroyGO();
    std::vector<Engine::Mat4> Sections(float depth, BezierCurve* path) const;
    Engine::MeshPtr FlatMesh(const Outlines& from);
    Engine::MeshPtr ExtrudedMesh(const Outlines& from, const ExtrusionSettings& settings, BezierCurve* path);
    /// False when the outline gives no mesh.
    bool BuildSlab(Engine::Object& parent, const ExtrusionSettings& settings, BezierCurve* path);
    Outlines BuildPillow(Engine::Object& parent, const ExtrusionSettings& settings);
    void UpdateClones();

    /// `full` are the outlines before they were simplified.
    void AddPhysics(const Outlines& full, const ExtrusionSettings& settings, BezierCurve* path);
    void AddCollider2D(const Outlines& full);
    void AddColliders3D(const Outlines& full, const ExtrusionSettings& settings, BezierCurve* path);

    std::vector<Engine::Ref<PolygonExtrusionClone>> polygonExtrusionClones;
    std::function<void(PolygonExtrusion&)> callBack;
    /// The mesh's object when it is flat or extruded.
    Engine::Ref<Engine::Object> extrusionGO;
};

/// A tolerance in world units, in those of an object.
float ToleranceIn(const Engine::Object& object, float tolerance);

}  // namespace Gonflo
