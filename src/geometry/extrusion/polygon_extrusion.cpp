/*
 * Builds a child object with a mesh from closed curves or given outlines, then adds physics to it.
 * Outlines are read into this object's space and simplified, then go to BuildSlab for flat or
 * extruded meshes or to BuildPillow for inflated ones. Both leave the renderer in newMeshFilter,
 * which the later steps and the clones start from. The build from curves erases the previous
 * result first and ends by refreshing the clones and running the callback.
 */
#include "geometry/extrusion/polygon_extrusion.h"

#include "engine/physics/colliders.h"
#include "engine/physics/physics_3d.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "geometry/curves/vector_util.h"
#include "geometry/extrusion/polygon_extrusion_clone.h"
#include "geometry/extrusion/smooth_polygon_extrusion.h"

using namespace Engine;

namespace Gonflo {

// Outlines are in local units, so the tolerance shrinks as the object grows: 0.01 at a scale of 2
// becomes 0.005. Only the x scale counts, and a scale of zero leaves the tolerance as it is.
float ToleranceIn(const Object& object, float tolerance) {
    const float scale = object.transform.WorldScale().x;
    return scale == 0 ? tolerance : tolerance / scale;
}

PolygonExtrusion::Outlines PolygonExtrusion::Outlines::Simplified(float tolerance) const {
    Outlines simple{Polygons::Simplify(outside, tolerance)};
    for (const Outline& hole : holes) simple.holes.push_back(Polygons::Simplify(hole, tolerance));
    return simple;
}

Polygons::Shape PolygonExtrusion::Outlines::InPlane() const {
    Polygons::Shape shape{VectorUtil::ConvertV3ToV2List(outside)};
    for (const Outline& hole : holes) shape.holes.push_back(VectorUtil::ConvertV3ToV2List(hole));
    return shape;
}

void PolygonExtrusion::Start() {
    if (createMeshAtStart) CreateMesh();
}

// Clones share the mesh, and must not go on showing it.
void PolygonExtrusion::OnDestroy() {
    if (!meshSaved && newMeshFilter && newMeshFilter->mesh) newMeshFilter->mesh->Clear();
}

void PolygonExtrusion::CreateMesh() {
    // Erasing comes before the checks, so a missing or empty outline leaves no old mesh behind.
    EraseMesh();
    if (!outsideBezierCurve) return;
    // A solid has a back already. This changes the component's own setting, which stays off for
    // later builds.
    if (extrudeMesh) doubleSided = false;
    const Outlines full = ReadCurves();
    if (full.outside.empty()) return Log::Warning("The outline of {} has no samples", object.Path());
    outlines = full.Simplified(ToleranceIn(object, simplifyCurve));

    // A slab without a mesh ends the build here, before physics, clones and callback. A smooth
    // extrusion with extrudeMesh off builds no mesh, yet goes on to those steps.
    if (!IsSmooth() && !BuildSlab(object, *this, extrusionCurve)) return;
    if (IsSmooth() && extrudeMesh) BuildPillow(object, *this);
    AddPhysics(full, *this, extrusionCurve);
    // Clones copy the layer and colliders of the built object, so they have to follow AddPhysics;
    // the callback comes last and finds everything in place.
    UpdateClones();
    if (callBack) callBack(*this);
}

Object* PolygonExtrusion::CreateMesh(Outlines& given, Object* parent, const ExtrusionSettings& settings,
                                     bool forcePlaneNormal) {
    Object& host = parent ? *parent : object;
    if (forcePlaneNormal) planeNormal = -Axis::Forward;
    // A copy, because the pillow branch overwrites the given outlines while physics still needs
    // the original ones.
    const Outlines full = given;
    outlines = full.Simplified(ToleranceIn(host, settings.simplifyCurve));
    DestroyGO();
    newMeshFilter = nullptr;

    if (!settings.IsSmooth()) {
        CalculateAreaAndCentroid(outlines.outside);
        if (!BuildSlab(host, settings, nullptr)) return nullptr;
    } else if (settings.extrudeMesh) {
        given = BuildPillow(host, settings);
        CalculateAreaAndCentroid(given.outside);
    }
    // Only the copy is switched to 3D, so the caller's settings stay as they were.
    ExtrusionSettings in3D = settings;
    in3D.colliderType = COLLIDER_TYPE::COLLIDER_3d;
    AddPhysics(full, in3D, nullptr);
    return newMeshFilter ? &newMeshFilter->object : nullptr;
}

void PolygonExtrusion::EraseMesh() {
    // A pillow's object is reachable only through its renderer, as extrusionGO is set for slabs
    // alone.
    if (newMeshFilter) newMeshFilter->object.Destroy();
    newMeshFilter = nullptr;
    newMeshCollider = nullptr;
    newMeshColliders.clear();
    newPolygonCollider = nullptr;
    for (PolygonExtrusionClone* clone : polygonExtrusionClones) {
        if (!clone) continue;
        clone->EraseClones();
        // A clone that lost its source is adopted again, as UpdateClones would otherwise drop it
        // from the list.
        if (!clone->polygonExtrusionHoleSource) clone->polygonExtrusionHoleSource = this;
    }
    meshSaved = false;
    DestroyGO();
}

void PolygonExtrusion::DestroyGO() {
    if (extrusionGO) extrusionGO->Destroy();
    extrusionGO = nullptr;
}

// Needs an outside curve, which CreateMesh checks. Hole points go through world space into the
// outline's: with the outline's object at x = 10, unturned and unscaled, a hole point at world x =
// 12 becomes x = 2. Null and empty holes are left out, so positions in the result need not match
// those in holeBezierCurves.
PolygonExtrusion::Outlines PolygonExtrusion::ReadCurves() {
    Outlines read{outsideBezierCurve->GetBezierPointList(BEZIER_POINT_TYPE::POSITION)};
    // The curves may have been sampled at different times, and so in different places.
    outsideBezierCurve->UpdateTransformMatrix();
    for (BezierCurve* curve : holeBezierCurves) {
        if (!curve) continue;
        curve->UpdateTransformMatrix();
        Outline hole = curve->GetBezierPointList(BEZIER_POINT_TYPE::GLOBAL_POSITION);
        for (Vec3& point : hole) point = MultiplyPoint(outsideBezierCurve->worldToLocalMatrix, point);
        if (!hole.empty()) read.holes.push_back(std::move(hole));
    }
    return read;
}

std::vector<Mat4> PolygonExtrusion::Sections(float depth, BezierCurve* path) const {
    std::vector<Mat4> sections;
    if (path) {
        path->CurveExtraction();
        for (SampleId id : path->bezierPosList)
            sections.push_back(TRS(path->Sample(id).position, path->Sample(id).rotation, Vec3(1)));
    }
    // Also the fallback for a path without samples. With the normal at -z and a depth of 0.8, the
    // second section lies at z = 0.8.
    if (sections.empty()) sections = {Mat4(1), TRS(-depth * planeNormal, Quat(), Vec3(1))};
    return sections;
}

MeshPtr PolygonExtrusion::FlatMesh(const Outlines& from) {
    if (planeNormal == Vec3()) planeNormal = MeshTools::PlaneNormalOf(from.outside);
    return MeshTools::Fill(from.outside, from.holes, planeNormal);
}

MeshPtr PolygonExtrusion::ExtrudedMesh(const Outlines& from, const ExtrusionSettings& settings, BezierCurve* path) {
    const MeshPtr flat = FlatMesh(from);
    if (!flat) return nullptr;
    // The UVs must be there before the sweep, which copies them to the caps and walls. A wall
    // repeats the UVs of the cap's rim at each section, so the texture doesn't change along the
    // depth.
    MeshTools::FitUvsToBounds(*flat);
    const MeshPtr solid = MeshTools::Extrude(*flat, Sections(settings.extrusionDepth, path));
    MeshTools::SolveNormals(*solid, settings.meshSmoothingAngle);
    return solid;
}

bool PolygonExtrusion::BuildSlab(Object& parent, const ExtrusionSettings& settings, BezierCurve* path) {
    const MeshPtr mesh = settings.extrudeMesh ? ExtrudedMesh(outlines, settings, path) : FlatMesh(outlines);
    // The child is made even when there is no mesh, and stays in extrusionGO until the next erase.
    extrusionGO = parent.AddChild(settings.meshName);
    newMeshFilter = extrusionGO->Add<MeshRenderer>(mesh, settings.polygonMaterial);
    newMeshFilter->SetEnabled(!settings.hideRenderer);
    newMeshFilter->sortingOrder = settings.sortingOrder;
    if (!mesh) {
        Log::Warning("The outline of {} encloses nothing", object.Path());
        return false;
    }
    if (settings.extrudeMesh) {
        extrusionGO->transform.SetLocalPosition(-planeNormal * settings.shiftExtrusion);
    } else {
        // The back faces add vertices, and the UVs have to cover these too.
        if (settings.doubleSided) MeshTools::AddBackFaces(*mesh);
        MeshTools::FitUvsToBounds(*mesh);
    }
    return true;
}

// Works in the xy plane without regard to planeNormal, which is why the shift runs along the z
// axis. The outlines returned come from the shape after GenerateMesh has worked on it, with z = 0.
PolygonExtrusion::Outlines PolygonExtrusion::BuildPillow(Object& parent, const ExtrusionSettings& settings) {
    Polygons::Shape shape = outlines.InPlane();
    const auto profile = settings.useSmoothCurveOnTop ? std::optional(settings.smoothCurve) : std::nullopt;
    newMeshFilter = SmoothPolygonExtrusion::GenerateMesh(
        shape, {.parentForMesh = parent,
                .material = settings.polygonMaterial,
                .useClipper = settings.useClipperToSimplify,
                .subdividePath = settings.subdividePath,
                .minimumAngle = settings.minTriangleAngle,
                .maximumArea = settings.maxTriangleArea,
                .inflation = {-settings.extrusionDepth, settings.maxDistanceSDF, profile}});
    if (newMeshFilter) newMeshFilter->transform.SetLocalPosition(Axis::Forward * settings.shiftExtrusion);

    Outlines cleaned{VectorUtil::ConvertV2ToV3List(shape.outline)};
    for (const Polygons::Ring& hole : shape.holes) cleaned.holes.push_back(VectorUtil::ConvertV2ToV3List(hole));
    return cleaned;
}

void PolygonExtrusion::AddClone(PolygonExtrusionClone& clone) {
    // A clone listed twice would be built twice in each update.
    if (std::ranges::count(polygonExtrusionClones, &clone, &Ref<PolygonExtrusionClone>::Get) == 0)
        polygonExtrusionClones.emplace_back(clone);
}

void PolygonExtrusion::RemoveClone(PolygonExtrusionClone& clone) {
    std::erase_if(polygonExtrusionClones, [&](const PolygonExtrusionClone* listed) { return listed == &clone; });
}

void PolygonExtrusion::UpdateClones() {
    // Destroyed clones and those that now follow another source are dropped. The rest rebuild, and
    // a null renderer just clears their children.
    std::erase_if(polygonExtrusionClones, [this](const PolygonExtrusionClone* clone) {
        return !clone || clone->polygonExtrusionHoleSource.Get() != this;
    });
    for (PolygonExtrusionClone* clone : polygonExtrusionClones) clone->BuildClones(newMeshFilter);
}

void PolygonExtrusion::CalculateAreaAndCentroid(std::span<const Vec3> vertices) {
    const Polygons::Ring ring = VectorUtil::ConvertV3ToV2List(vertices);
    // The sign depends on the winding, and only the size is wanted: a ring of 2 by 3 gives 6
    // either way round. Holes are not subtracted.
    polygonArea = std::abs(Polygons::SignedArea(ring));
    polygonCentroid = Polygons::Centroid(ring);
}

}  // namespace Gonflo
