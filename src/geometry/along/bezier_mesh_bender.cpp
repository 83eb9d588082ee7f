/*
 * Lays bent copies of a mesh along stretches of a Bezier curve. CreateMesh prepares the curve,
 * takes down the last build and makes one output object for each stretch. Compute decides with
 * CopiesIn how many copies go there and bends them by sampling the curve, and Show gives the
 * result a renderer and, if asked, a collider. The outputs are kept in newMeshGOList, through
 * which DestroyMesh removes them.
 */
#include "geometry/along/bezier_mesh_bender.h"

#include "engine/render/mesh/mesh_renderer.h"
#include "geometry/extrusion/mesh_tools.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr int MostCopies = 10'000;

}  // namespace

void BezierMeshBender::Start() {
    // What was built earlier goes even if nothing is built in its place.
    DestroyMesh();
    if (!createMeshAtStart || !mesh) return;
    if (!bezierCurve) bezierCurve = object.GetInParents<BezierCurve>();
    CreateMesh();
}

Object* BezierMeshBender::CreateMesh(std::string name, MeshPtr source) {
    if (source) mesh = std::move(source);
    meshName = std::move(name);
    return CreateMesh();
}

Object* BezierMeshBender::CreateMesh() {
    // These checks come before DestroyMesh, so a build that cannot be done leaves the old meshes
    // standing.
    if (!mesh || !bezierCurve) return nullptr;
    bezierCurve->Init();
    if (bezierCurve->bezierPosList.empty()) return nullptr;
    // With an empty list the loop would not run, and front() below would have no object to return.
    if (intervals.empty()) intervals.emplace_back();
    DestroyMesh();

    const SourceMesh source(*mesh, Euler(rotate), scale);
    for (LateralVector& interval : intervals) {
        Object& output = object.AddChild(fmt::format("{}_{}", meshName, newMeshGOList.size()));
        newMeshGOList.emplace_back(output);
        if (addMeshCollider) output.SetLayer(layerToAdd.Value());

        const std::vector<MeshPtr> copies = Compute(source, interval);
        if (mergeMeshes) {
            const auto merged = std::make_shared<Mesh>();
            for (const MeshPtr& copy : copies) merged->Append(*copy);
            Show(output, merged, material);
            continue;
        }
        for (std::size_t k = 0; k < copies.size(); ++k)
            Show(output.AddChild(fmt::format("mesh_{}", k)), copies[k],
                 materials.empty() ? material : materials[k % materials.size()]);
    }
    return newMeshGOList.front();
}

void BezierMeshBender::DestroyMesh() {
    // The list is emptied first, so a second call finds nothing to do. Outputs that are already
    // gone are passed over.
    for (Object* output : std::exchange(newMeshGOList, {}))
        if (output) output->Destroy();
}

std::vector<MeshPtr> BezierMeshBender::Compute(const SourceMesh& source, LateralVector& interval) const {
    const BezierCurve& curve = *bezierCurve;
    const float curveLength = curve.totalCurveLength;
    // The clamped ends are written back to the interval. On an open curve of length 10, 8 to 14
    // becomes 8 to 10. A looped curve keeps its ends, and a distance of 11 wraps to 1 below.
    if (!curve.loop) {
        interval.left = Clamp(interval.left, 0, curveLength);
        interval.right = Clamp(interval.right, interval.left, curveLength);
    }
    const LateralVector stretch = fillingMode == FillingMode::StartToEnd ? LateralVector{0, curveLength} : interval;
    const float stretchLength = stretch.right - stretch.left;

    const int count = CopiesIn(stretchLength, source.Length());
    std::vector<MeshPtr> copies;
    for (int k = 0; k < count; ++k) {
        // A stretch of 10 and a source of 3 give 3 copies and a factor of 10 / 9, so they fill it
        // exactly. Unstretched, they would cover 9.
        const float factor = doStretch ? stretchLength / (source.Length() * float(count)) : 1;
        copies.push_back(source.Bend([&](float along) {
            const float distance = stretch.left + factor * (float(k) * source.Length() + along);
            const BezierPos point =
                *curve.GetBezierPointFastLerpAt_ForMeshBender(curve.loop ? Repeat(distance, curveLength) : distance);
            return SourceMesh::Section{point.position, point.rotation, point.scale};
        }));
    }
    return copies;
}

int BezierMeshBender::CopiesIn(float stretchLength, float copyLength) const {
    // Written as negations so that NaN is turned away too.
    if (!(copyLength > 0) || !(stretchLength >= 0)) return 0;
    if (fillingMode == FillingMode::nTimes && nTimes >= 1) return std::min(nTimes, MostCopies);
    const float fitting = stretchLength / copyLength;
    // One copy is made even where the stretch is shorter than the copy.
    return Clamp(doStretch ? RoundToInt(fitting) : FloorToInt(fitting), 1, MostCopies);
}

void BezierMeshBender::Show(Object& target, const MeshPtr& bent, const MaterialPtr& look) const {
    target.Add<MeshRenderer>(bent, look).castShadows = castShadows;
    if (addMeshCollider) MeshTools::AddCollider(target, bent.get(), convexCollider, triggerCollider);
}

}  // namespace Gonflo
