#pragma once

#include "engine/render/material.h"
#include "framework/utility/scene/single_layer.h"
#include "geometry/along/source_mesh.h"
#include "geometry/curves/bezier_curve.h"

namespace Gonflo {

/// A stretch of a curve, by the arc lengths at which it starts and ends.
struct LateralVector {
    float left = 0;
    float right = 0;
};

/// A set number of copies, as many as fit the stretch, or as many as fit the whole curve.
enum class FillingMode { nTimes, Interval, StartToEnd };

/// Repeats a mesh that is modelled along x, such as a rail, along a curve and bends it to fit.
class BezierMeshBender : public Engine::Component {
public:
    /// Looked for on this object and above it when it is not set.
    Engine::Ref<BezierCurve> bezierCurve;
    bool createMeshAtStart = true;
    Engine::MeshPtr mesh;
    Engine::MaterialPtr material;
    /// Used in turn by copies that are not merged.
    std::vector<Engine::MaterialPtr> materials;
    /// The source is turned by these Euler degrees, and then scaled.
    Engine::Vec3 rotate;
    Engine::Vec3 scale{1};
    FillingMode fillingMode = FillingMode::Interval;
    int nTimes = 1;
    /// Stretches the copies to fill each stretch exactly.
    bool doStretch = true;
    /// One mesh for each stretch, or else one child for each copy.
    bool mergeMeshes = true;
    bool addMeshCollider = true;
    bool convexCollider = false;
    bool triggerCollider = false;
    SingleLayer layerToAdd;
    bool castShadows = true;
    std::vector<LateralVector> intervals;
    std::string meshName = "newMesh";

    /// One for each stretch.
    std::vector<Engine::Ref<Engine::Object>> newMeshGOList;

    /// Builds in place of what was built before, on the same objects unless the merging, the colliders or the number
    /// of stretches have changed. Returns the first stretch's object, or null.
    Engine::Object* CreateMesh();
    /// A null `source` keeps the present one.
    Engine::Object* CreateMesh(std::string name, Engine::MeshPtr source);
    void DestroyMesh();

private:
    /// What decides which objects a build needs.
    struct Layout {
        bool mergeMeshes = false;
        bool addMeshCollider = false;
        std::size_t intervals = 0;

        bool operator==(const Layout&) const = default;
    };

    void Start() override;
    void OnDestroy() override { DestroyMesh(); }

    /// Clamps the stretch to an open curve.
    std::vector<Engine::MeshPtr> Compute(const SourceMesh& source, LateralVector& interval) const;
    void FillRepeatMerged(Engine::Object& output, std::span<const Engine::MeshPtr> copies) const;
    void FillRepeatSeparate(Engine::Object& output, std::span<const Engine::MeshPtr> copies) const;
    int CopiesIn(float stretchLength, float copyLength) const;
    void Show(Engine::Object& target, const Engine::MeshPtr& bent, const Engine::MaterialPtr& look) const;

    Layout lastLayout;
};

}  // namespace Gonflo
