#pragma once

#include "engine/core/instantiate.h"
#include "engine/render/material.h"
#include "framework/utility/scene/single_layer.h"
#include "geometry/along/spline.h"

namespace Engine {
class MeshCollider3D;
}

namespace Gonflo {

/// How templates follow one another: round and round, there and back, by chance, or the first, the second over and
/// over, and the last.
enum class TEMPLATE_MODE { ORDER, YOYO, RANDOM, STARTEND };

/// Sits on the collider object of one piece.
class PieceColliderContainer : public Engine::Component {
public:
    /// The piece's index.
    int id = 0;
    Engine::Ref<Engine::MeshCollider3D> meshCollider;
};

/// What one row of pieces can take over from another.
struct SplineMeshSettings {
    /// Each shows a mesh that is modelled along x.
    std::vector<Engine::Template<Engine::Object>> meshTemplates;
    TEMPLATE_MODE templateMode = TEMPLATE_MODE::ORDER;
    /// Used in turn in place of the templates' own; a null entry keeps those.
    std::vector<Engine::MaterialPtr> materialList;
    /// The gap after each piece; negative for an overlap.
    float meshShift = 0;
    /// Applied to each template's mesh, in Euler degrees.
    Engine::Vec3 rotation;
    Engine::Vec3 scale{1};
    std::optional<SingleLayer> layerForColliders;
    std::string tagForCollider = "Untagged";
    std::string tagIfMeshShiftPositive = "Untagged";
    /// A decoration for each piece, which then holds it.
    Engine::Template<Engine::Object> templateToAddOverMesh;
    bool stretchMeshes = false;
    bool convexColliders = false;
    bool isTrigger = false;
    bool castShadows = false;
    bool copyLayerFromTemplate = false;
};

/// Lays a row of bent meshes along a spline. It builds only when asked, and loses its pieces when it is disabled.
class MeshAlongSplineV2 : public Engine::Component, public SplineMeshSettings {
public:
    struct Piece {
        /// Into `meshTemplates`.
        int templateIndex;
        /// Where it starts, before any stretching.
        float start;
        Engine::Ref<Engine::Object> meshBender;
        Engine::Ref<PieceColliderContainer> collider;
        Engine::Ref<Engine::Object> decoration;
    };

    /// Taken from the same object when it is not set.
    Engine::Ref<Spline> spline;
    /// Destroyed together with this component.
    Engine::Ref<Engine::Object> parentSpline;
    /// Optional: what each piece's object and its collider's object start out as.
    Engine::Template<Engine::Object> meshBenderTemplate;
    Engine::Template<Engine::Object> meshColliderTemplate;
    /// The grid steps of `ApplyGrid`; 0 does not snap.
    float posPrecision = 0.5f;
    float dirPrecision = 0.05f;

    /// Builds, unless it has already.
    void Init();
    /// Builds again at once. With `updateColliders` the colliders get their meshes a frame later.
    void FastInit(bool updateColliders);
    void CopySplineSetup(const MeshAlongSplineV2& other, bool colliderUpdate);
    /// Snaps the spline's nodes to the grid, in the plane y = 0.
    void ApplyGrid();
    /// The steps of `FastInit`: choose the pieces anew, work out their stretch, build them, and shape their colliders.
    void UpdateMeshTemplates();
    void CheckSplineLengthChange();
    void UpdateMeshes();
    void UpdateColliders();
    /// Removes the pieces from that index on.
    void DestroyObjects(int index);
    /// Leaves that collider's piece with nothing to show or hit.
    void DestroySharedMeshAndCollider(PieceColliderContainer& collider);
    void DestroyParentSpline();

    const std::vector<Piece>& Pieces() const { return pieces; }
    float StretchRatio() const { return stretchRatio; }
    /// At the middle of that piece.
    SourceMesh::Section GetCurveSample(int index) const;
    /// The highest layer in a mask; 31 for one that is not positive.
    static int ToLayer(int bitmask);

private:
    /// What a template turned out to hold.
    struct Source {
        Engine::MeshPtr mesh;
        Engine::MaterialPtr material;
        Engine::Quat rotation;
        Engine::Vec3 scale;
        float length;
        int layer;
        std::string tag;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    std::optional<Source> Measure(const Engine::Template<Engine::Object>& build) const;
    int TemplateOf(int piece) const;
    void ChooseSequence();
    void BuildPiece(int index);
    void Decorate(int index);
    Engine::Routine UpdateCollidersNextFrame();

    std::vector<Source> sources;
    std::vector<Piece> pieces;
    float stretchRatio = 1;
    bool isInit = false;
    /// It had pieces when it was last disabled, and builds them again when enabled.
    bool builtWhenDisabled = false;
};

}  // namespace Gonflo
