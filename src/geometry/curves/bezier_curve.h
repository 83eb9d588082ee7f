#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/instantiate.h"
#include "geometry/curves/bezier.h"

namespace Engine {
class LineRenderer;
}

namespace Gonflo {

/// What `GetBezierPointList` takes from each sample. Rotations are Euler degrees.
enum class BEZIER_POINT_TYPE {
    POSITION,
    GLOBAL_POSITION,
    TANGENT,
    GLOBAL_TANGENT,
    NORMAL,
    GLOBAL_NORMAL,
    PERPENDICULAR,
    GLOBAL_PERPENDICULAR,
    ROTATION,
    GLOBAL_ROTATION,
};

/// A chain of cubic segments, used through samples that are spaced along it by arc length.
///
/// The segments are made once, from the nodes as they are at the first sampling; `CurveAuthoring` fills in the handles.
/// Distances are in the curve's own space. World values use the transform as it was at the last sampling or
/// `UpdateTransformMatrix`. A query samples the curve if need be, and gives nothing for one that has no samples.
class BezierCurve : public Engine::Component {
public:
    std::vector<BezierNodeInfo> bezierNodesInfo;
    bool loop = false;
    /// The distances between samples, used in turn: "0.5, 0.25".
    std::string segmentsSizes = "0.1";
    /// Stretches those distances so that a whole number of them fits up to each hard edge.
    bool doStretch = false;
    /// Makes `forceNormal` every sample's up.
    bool forceNormals = false;
    Engine::Vec3 forceNormal{0, 1, 0};
    bool extractCurveAtStart = false;
    /// Shows the samples. It belongs on the curve's own object.
    Engine::Ref<Engine::LineRenderer> lineRenderer;

    /// Laid in turn along the curve, each with its z along it.
    std::vector<Engine::Template<Engine::Object>> spawnTemplateList;
    bool spawnTemplatesAtStart = false;
    /// Along a laid object's right, up and forward. The last is also the gap between two of them.
    Engine::Vec3 shiftPosition;
    float templateScale = 1;
    Engine::Ref<Engine::Object> spawnParent;
    std::vector<Engine::Ref<Engine::Object>> spawnedTemplates;

    /// What sampling leaves behind, for reading.
    std::vector<Bezier> bezierList;
    std::vector<SampleId> bezierPosList;
    std::vector<float> currentSegmentsSizes{0.1f};
    float totalCurveLength = 0;
    Engine::Mat4 localToWorldMatrix{1};
    Engine::Mat4 worldToLocalMatrix{1};

    /// Samples the curve unless it has been already; with `forceInit` in any case.
    void Init(bool forceInit = false);
    /// Samples it again, and lays its objects again if it lays them at the start.
    void CurveExtraction();
    void UpdateTransformMatrix();
    void ForcePositionsIn2D();
    const BezierPos& Sample(SampleId id) const { return samples.at(id); }

    /// On the cubic, at exactly that arc length.
    std::optional<BezierPos> GetBezierPointAt(float distance);
    /// On the cubic, at the parameter that the two nearest samples suggest.
    std::optional<BezierPos> GetBezierPointFastAt(float distance, bool computeWorldPos);
    /// On the chord between the two nearest samples.
    std::optional<BezierPos> GetBezierPointFastLerpAt(float distance, bool computeWorldPos);
    /// The same for a curve that is known to be sampled, without world values.
    std::optional<BezierPos> GetBezierPointFastLerpAt_ForMeshBender(float distance) const;
    /// The stored sample nearest to a world position. The squared distance of one whose normal faces away from there is
    /// multiplied by `prioritySideFactor`.
    std::optional<BezierPos> GetClosestBezierPos(Engine::Vec3 position, float prioritySideFactor = 1);
    /// A point between that sample and its neighbour.
    std::optional<BezierPos> GetClosestBezierPoint(Engine::Vec3 position, bool computeGlobalPosition,
                                                   float prioritySideFactor = 1);
    /// One value for each of `bezierPosList`.
    std::vector<Engine::Vec3> GetBezierPointList(BEZIER_POINT_TYPE type);

    /// The parameter at an arc length within one sampled segment, as its samples suggest.
    float Find_t_From_Distance_Fast(float distance, const Bezier& bezier) const;
    /// The segment's index and the parameter at an arc length along the whole sampled curve.
    std::pair<int, float> Find_t_From_Distance_Fast(float totalDistance) const;

    void SpawnTemplates();
    void RemoveSpawnTemplates();
    bool IsTemplateListOK() const { return !spawnTemplateList.empty(); }

private:
    /// Two neighbouring samples of a segment, and a place between them.
    struct Bracket {
        int segment;
        SampleId before;
        SampleId after;
        float ratio;
    };

    void Start() override;

    void BuildSegments();
    void CurveExtract();
    std::vector<float> StretchFactors() const;
    BezierPos PointOf(int segment, float t, float distance, float totalDistance) const;
    void OrientFirst(BezierPos& sample) const;
    void Orient(BezierPos& sample, const BezierPos& reference) const;
    /// Orients a sample after `previous`, links it back to that one and adds it to its segment.
    SampleId Append(BezierPos sample, SampleId previous);
    void LinkForward();
    void CloseLoop();
    void UpdateForceRotation(const Bezier& bezier, bool lastBezierLoop);
    void UpdateLineRenderer();

    bool EnsureSamples();
    Bracket BracketAt(float totalDistance) const;
    std::optional<BezierPos> EndSampleAt(float distance, bool computeWorldPos) const;
    SampleId Closest(Engine::Vec3 local, float prioritySideFactor, bool includeEnd) const;
    std::optional<BezierPos> PointAcrossNode(SampleId closest, Engine::Vec3 local) const;
    BezierPos PointBeside(SampleId closest, Engine::Vec3 local) const;

    /// Every segment's samples. `bezierPosList` leaves out most of those on the nodes.
    std::vector<BezierPos> samples;
    /// The line that already shows them.
    Engine::Ref<Engine::LineRenderer> filledLine;
};

}  // namespace Gonflo
