/*
 * Fills a spline with pieces bent from mesh templates, with colliders and optional decorations.
 * FastInit runs the steps in a fixed order: measure the templates into `sources`, choose the
 * sequence of `pieces`, work out stretchRatio, then build the objects. Pieces refer to `sources`
 * by index, so the two lists must be renewed together. The collider meshes follow a frame later
 * from a routine. Disabling the component takes the pieces down, and enabling it rebuilds them if
 * there were any.
 */
#include "geometry/along/mesh_along_spline_v2.h"

#include <bit>

#include "engine/physics/physics_3d.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "geometry/extrusion/mesh_tools.h"

using namespace Engine;

namespace Gonflo {
namespace {

// Keeps the steps of ChooseSequence above zero: a mesh of length 1 with a meshShift of -1.2 counts
// as 0.05 and not as -0.2.
constexpr float ShortestPiece = 0.05f;
constexpr int LastLayer = 31;

Vec3 Snapped(Vec3 point, float step) {
    return Vec3(1, 0, 1) * (step == 0 ? point : glm::trunc(point / step) * step);
}

/// A child on its parent's origin, as the template makes it if there is one.
Object& AddPart(Object& parent, std::string name, const Template<Object>& build) {
    // The pose is reset after the template has run, since the bent vertices already hold their
    // places along the spline and a template's own offset would shift them.
    return Instantiate(std::move(name), &parent, [&](Object& part) -> Object& {
        if (build) build(part);
        part.transform.SetLocalPosition({});
        part.transform.SetLocalRotation({});
        part.transform.SetLocalScale(1);
        return part;
    });
}

// The collider needs no entry of its own, as it is a child of the bender or, once decorated, of
// the decoration.
void DestroyPartsOf(const MeshAlongSplineV2::Piece& piece) {
    for (Object* part : {piece.meshBender.Get(), piece.decoration.Get()})
        if (part) part->Destroy();
}

}  // namespace

void MeshAlongSplineV2::Init() {
    // Builds once, until OnDisable clears the flag.
    if (!std::exchange(isInit, true)) FastInit(true);
}

void MeshAlongSplineV2::FastInit(bool updateColliders) {
    if (!object.ActiveInTree()) return;
    if (!spline) spline = object.Get<Spline>();
    UpdateMeshTemplates();
    CheckSplineLengthChange();
    UpdateMeshes();
    // Drops a collider update still waiting from an earlier call, so after several rebuilds in one
    // frame only the last call's choice counts.
    StopAllRoutines();
    if (updateColliders) StartRoutine(UpdateCollidersNextFrame());
}

void MeshAlongSplineV2::CopySplineSetup(const MeshAlongSplineV2& other, bool colliderUpdate) {
    if (!spline) spline = object.Get<Spline>();
    // The nodes go first, because FastInit measures the spline's length. The cast then copies the
    // settings alone, and this object keeps its own spline and pieces.
    if (spline && other.spline) spline->SetNodes(other.spline->Nodes());
    static_cast<SplineMeshSettings&>(*this) = other;
    FastInit(colliderUpdate);
}

void MeshAlongSplineV2::OnEnable() {
    // What was taken down as the object was put away goes up again as it comes back, as a room does on the way up.
    if (std::exchange(builtWhenDisabled, false)) FastInit(true);
}

void MeshAlongSplineV2::OnDisable() {
    // Must be read before DestroyObjects empties the list. The flag also keeps its old value, so
    // being disabled again with no pieces does not lose it.
    builtWhenDisabled = builtWhenDisabled || !pieces.empty();
    isInit = false;
    DestroyObjects(0);
    StopAllRoutines();
}

void MeshAlongSplineV2::OnDestroy() {
    DestroyParentSpline();
}

void MeshAlongSplineV2::DestroyParentSpline() {
    if (parentSpline) parentSpline->Destroy();
}

void MeshAlongSplineV2::UpdateMeshTemplates() {
    // The old pieces go first, as their indices point into the sources cleared next.
    DestroyObjects(0);
    sources.clear();
    if (!spline || !(spline->Length() > 0)) return;
    // A template without a mesh is dropped from the list for good, which keeps meshTemplates and
    // `sources` in step.
    std::erase_if(meshTemplates, [this](const Template<Object>& build) {
        const auto source = Measure(build);
        if (source) sources.push_back(*source);
        return !source;
    });
    if (!sources.empty()) ChooseSequence();
}

std::optional<MeshAlongSplineV2::Source> MeshAlongSplineV2::Measure(const Template<Object>& build) const {
    if (!build) return std::nullopt;
    const Construction sample("Measured", nullptr);
    const Object& root = build(sample.Root());
    const MeshRenderer* renderer = root.GetInChildren<MeshRenderer>();
    if (!renderer || !renderer->mesh) return std::nullopt;

    const Quat turn = root.transform.LocalRotation() * Euler(rotation);
    const Vec3 size = scale * root.transform.LocalScale();
    // The bounds are taken along the axis that x turns into. A mesh of 2 x 1 x 4 turned 90 degrees
    // about y runs 4 along the spline, and with a scale of 1 and a meshShift of 0.5 it counts as
    // 4.5. A negative shift makes neighbours overlap.
    const float length =
        meshShift + glm::dot(renderer->mesh->GetBounds().Size(), glm::abs(turn * Axis::Right)) * size.x;
    return Source{renderer->mesh, renderer->SharedMaterial(), turn, size, std::max(ShortestPiece, length), root.Layer(),
                  root.tag};
}

// Needs at least one source. With three templates, YOYO gives 0, 1, 2, 1, 0. STARTEND gives 0 and
// then 1, and ChooseSequence puts the last template at the end.
int MeshAlongSplineV2::TemplateOf(int piece) const {
    const int last = int(sources.size()) - 1;
    switch (templateMode) {
        case TEMPLATE_MODE::ORDER: return piece % (last + 1);
        case TEMPLATE_MODE::YOYO: return last - std::abs(Wrap(piece, 2 * last) - last);
        case TEMPLATE_MODE::RANDOM: return Random::Shared().Range(0, last + 1);
        case TEMPLATE_MODE::STARTEND: return std::min({piece, 1, last});
    }
    return 0;
}

void MeshAlongSplineV2::ChooseSequence() {
    // With a negative shift the last mesh reaches past its own step by that much, so the room
    // shrinks to match.
    const float room = spline->Length() + std::min(meshShift, 0.f);
    for (float start = 0; int(pieces.size()) < MostCopies;) {
        const int next = TemplateOf(int(pieces.size()));
        const float end = start + sources[next].length;
        // A piece that would end exactly at the limit is left out too: steps of 2 on a length of
        // 10 give four pieces, and stretching then has to cover the rest.
        if (!(end < room) || Approximately(end, room)) break;
        pieces.push_back({next, std::exchange(start, end)});
    }
    if (templateMode == TEMPLATE_MODE::STARTEND && !pieces.empty())
        pieces.back().templateIndex = int(sources.size()) - 1;
}

void MeshAlongSplineV2::CheckSplineLengthChange() {
    stretchRatio = 1;
    if (!stretchMeshes || !spline || pieces.empty()) return;
    // Uses the last piece's own length, which STARTEND may have changed, and adds the overlap
    // back. Four pieces of 2 on a spline of 10 give a ratio of 10 / 8 = 1.25.
    const float totalLength =
        pieces.back().start + sources[pieces.back().templateIndex].length - std::min(meshShift, 0.f);
    stretchRatio = spline->Length() / totalLength;
}

SourceMesh::Section MeshAlongSplineV2::GetCurveSample(int index) const {
    const Piece& piece = pieces.at(index);
    // The middle of the mesh itself, without the gap: a start of 4, a length of 2.5 and a shift of
    // 0.5 give 5, or 6.25 at a ratio of 1.25.
    return spline->GetSampleAtDistance(stretchRatio *
                                       (piece.start + (sources[piece.templateIndex].length - meshShift) / 2));
}

void MeshAlongSplineV2::UpdateMeshes() {
    for (int i = 0; spline && i < int(pieces.size()); ++i) BuildPiece(i);
}

void MeshAlongSplineV2::BuildPiece(int index) {
    Piece& piece = pieces[index];
    DestroyPartsOf(piece);
    const Source& source = sources[piece.templateIndex];
    // The mesh is stretched before it is bent, so `along` already includes the ratio and only the
    // piece's start is multiplied by it.
    const MeshPtr bent =
        SourceMesh(*source.mesh, source.rotation, source.scale * Vec3(stretchRatio, 1, 1)).Bend([&](float along) {
            return spline->GetSampleAtDistance(piece.start * stretchRatio + along);
        });
    // Materials take turns by the piece's place in the row, whatever its template. An empty entry
    // falls back to the template's material.
    const MaterialPtr listed = materialList.empty() ? nullptr : materialList[index % materialList.size()];

    piece.meshBender = AddPart(object, fmt::format("Piece {}", index), meshBenderTemplate);
    MeshTools::Show(*piece.meshBender, bent, listed ? listed : source.material).castShadows = castShadows;
    if (copyLayerFromTemplate) piece.meshBender->SetLayer(source.layer);

    Object& solid = AddPart(*piece.meshBender, "Collider", meshColliderTemplate);
    solid.tag = meshShift > 0 ? tagIfMeshShiftPositive : tagForCollider;
    if (layerForColliders) solid.SetLayer(layerForColliders->Value());
    piece.collider = solid.GetOrAdd<PieceColliderContainer>();
    piece.collider->id = index;
    // Fitted without a mesh for now; UpdateColliders supplies the bent one.
    piece.collider->meshCollider =
        MeshTools::Fit(solid.GetOrAdd<MeshCollider3D>(), nullptr, convexColliders, isTrigger);

    if (templateToAddOverMesh) Decorate(index);
}

void MeshAlongSplineV2::Decorate(int index) {
    Piece& piece = pieces[index];
    piece.decoration = Instantiate("Decoration", &object, templateToAddOverMesh);
    piece.decoration->tag = sources[piece.templateIndex].tag;
    Transform& placed = piece.decoration->transform;
    placed.SetLocalPosition(GetCurveSample(index).position);
    // Cancels this object's own turn, so the decoration stands along the world's axes. The scale
    // is turned to match: under a 90 degree turn about y, a scale of 2, 1, 1 becomes 1, 1, 2.
    placed.SetLocalRotation(glm::conjugate(transform.Rotation()));
    placed.SetLocalScale(glm::abs(transform.Rotation() * (scale * Vec3(stretchRatio, 1, 1))));
    piece.meshBender->SetParent(piece.decoration);
    piece.collider->object.SetParent(piece.decoration);
}

Routine MeshAlongSplineV2::UpdateCollidersNextFrame() {
    co_await NextFrame();
    UpdateColliders();
}

void MeshAlongSplineV2::UpdateColliders() {
    for (const Piece& piece : pieces) {
        const MeshRenderer* renderer = piece.meshBender ? piece.meshBender->Get<MeshRenderer>() : nullptr;
        // Passes over pieces that DestroySharedMeshAndCollider has stripped.
        if (!renderer || !renderer->mesh || !piece.collider) continue;
        MeshTools::Fit(*piece.collider->meshCollider, renderer->mesh.get(), convexColliders, isTrigger);
    }
}

void MeshAlongSplineV2::DestroyObjects(int index) {
    // Removes from the end down to `index`: of five pieces, 3 leaves the first three, and 0 or
    // less leaves none.
    for (; int(pieces.size()) > std::max(index, 0); pieces.pop_back()) DestroyPartsOf(pieces.back());
}

void MeshAlongSplineV2::DestroySharedMeshAndCollider(PieceColliderContainer& collider) {
    // The id is the index given in BuildPiece. The emptied piece stays in the list, so the ids of
    // the others remain right.
    Piece& piece = pieces.at(collider.id);
    if (piece.meshBender) piece.meshBender->Require<MeshRenderer>().mesh = nullptr;
    piece.collider = nullptr;
    collider.object.Destroy();
}

void MeshAlongSplineV2::ApplyGrid() {
    if (!spline) return;
    // Works on a copy and sets the nodes in one go. The pieces are not rebuilt from here.
    std::vector<Spline::Node> nodes = spline->Nodes();
    for (Spline::Node& node : nodes) {
        node.position = Snapped(node.position, posPrecision);
        node.direction = Snapped(node.direction, dirPrecision);
    }
    spline->SetNodes(std::move(nodes));
}

int MeshAlongSplineV2::ToLayer(int bitmask) {
    // Takes the highest bit: 256 gives 8, and 40, which is 32 + 8, gives 5. A mask with the top
    // bit set is negative as an int, so it lands on the last layer, as does 0.
    return bitmask > 0 ? int(std::bit_width(unsigned(bitmask))) - 1 : LastLayer;
}

}  // namespace Gonflo
