/*
 * Answers queries on a sampled curve, by distance or by nearness to a position. A distance is
 * looked up by binary search in `samples`, which must therefore stay ordered by `totalDistance`;
 * the two samples around it are then blended, or the cubic is solved for the exact arc length. A
 * position is brought into the curve's own space and scored against the samples, and the result is
 * refined between the best one and a neighbour. Neighbouring segments each keep a sample on their
 * shared node, which decides many of the edge cases below.
 */
#include "geometry/curves/bezier_curve.h"
#include "geometry/curves/frames.h"
#include "geometry/curves/vector_util.h"

using namespace Engine;

namespace Gonflo {
namespace {

// With a factor of 2, a sample 2 away that faces away scores 8 and loses to a facing one 2.5 away,
// which scores 6.25.
float Score(const BezierPos& sample, Vec3 point, float prioritySideFactor) {
    const Vec3 toPoint = point - sample.position;
    return SquaredLength(toPoint) * (glm::dot(toPoint, sample.normal) <= 0 ? prioritySideFactor : 1);
}

/// How far `point` lies ahead of the plane that crosses the curve at `sample`.
float Ahead(const BezierPos& sample, Vec3 point) {
    return glm::dot(point - sample.position, Normalized(sample.forward));
}

// A point 1 from the plane at `a` and 3 from the plane at `b` gives 0.25.
float RatioBetweenPlanes(const BezierPos& a, const BezierPos& b, Vec3 point) {
    const float fromA = std::abs(Ahead(a, point));
    return InverseLerp(0, fromA + std::abs(Ahead(b, point)), fromA);
}

}  // namespace

// The queries read the first and last sample unchecked once this has returned true.
bool BezierCurve::EnsureSamples() {
    Init();
    return !bezierPosList.empty();
}

// Needs at least two samples. The search leaves out the first and the last one, so `after` is at
// least 1 and falls back to the last. With samples at 0, 0.1 and 0.2, distance 0.15 lies between
// the second and third at ratio 0.5. A distance exactly on a node finds the arriving segment's
// end, so the pair does not straddle two segments.
BezierCurve::Bracket BezierCurve::BracketAt(float totalDistance) const {
    const auto reached =
        std::ranges::lower_bound(samples.begin() + 1, samples.end() - 1, totalDistance, {}, &BezierPos::totalDistance);
    const SampleId after = SampleId(reached - samples.begin());
    return {reached->bezierIndex, after - 1, after,
            InverseLerp(samples[after - 1].totalDistance, reached->totalDistance, totalDistance)};
}

// Gives nothing for a distance strictly inside the curve, which tells the caller to go on. The
// negated test also sends a distance that is not a number to the start.
std::optional<BezierPos> BezierCurve::EndSampleAt(float distance, bool computeWorldPos) const {
    if (!(distance > 0)) return samples.front();
    if (distance < totalCurveLength) return std::nullopt;
    BezierPos end = samples.back();
    if (computeWorldPos) end.ComputeGlobalPosition(localToWorldMatrix);
    return end;
}

std::optional<BezierPos> BezierCurve::GetBezierPointAt(float distance) {
    if (!EnsureSamples()) return std::nullopt;
    if (!(distance > 0)) return samples.front();
    if (distance >= totalCurveLength) return samples[bezierPosList.back()];

    // Unlike `BracketAt`, this search goes past samples at exactly that distance, so a distance on
    // a node belongs to the leaving segment.
    const SampleId next =
        SampleId(std::ranges::upper_bound(samples, distance, {}, &BezierPos::totalDistance) - samples.begin());
    const SampleId previous = samples[next].prevBezierPos;
    const int segment = samples[next].bezierIndex;
    // `FindTValue` counts from its own segment's start: distance 5.5 in a segment that starts at 4
    // becomes 1.5.
    const float within = distance - samples[bezierList[segment].StartBezierPos()].totalDistance;

    BezierPos point = PointOf(segment, bezierList[segment].FindTValue(within), within, distance);
    point.scale = Lerp(samples[previous].scale, samples[next].scale, point.t);
    point.prevBezierPos = previous;
    point.nextBezierPos = next;
    Orient(point, samples[previous]);
    return point;
}

std::optional<BezierPos> BezierCurve::GetBezierPointFastAt(float distance, bool computeWorldPos) {
    if (!EnsureSamples()) return std::nullopt;
    // The ends must be settled first: only a point between two samples is sure to carry the
    // neighbour that gives its segment below.
    if (const auto end = EndSampleAt(distance, computeWorldPos)) return end;
    BezierPos point = *GetBezierPointFastLerpAt_ForMeshBender(distance);
    point.bezierIndex = samples[point.nextBezierPos].bezierIndex;
    point.position = bezierList[point.bezierIndex].GetPosAtT(point.t);
    point.localToWorldMatrix = localToWorldMatrix;
    if (computeWorldPos) point.ComputeGlobalPosition();
    return point;
}

std::optional<BezierPos> BezierCurve::GetBezierPointFastLerpAt(float distance, bool computeWorldPos) {
    if (!EnsureSamples()) return std::nullopt;
    if (const auto end = EndSampleAt(distance, computeWorldPos)) return end;
    auto point = GetBezierPointFastLerpAt_ForMeshBender(distance);
    if (computeWorldPos) point->ComputeGlobalPosition(localToWorldMatrix);
    return point;
}

// Being const, it cannot sample the curve; the two fast queries make sure of the samples before
// they call it.
std::optional<BezierPos> BezierCurve::GetBezierPointFastLerpAt_ForMeshBender(float distance) const {
    if (samples.empty()) return std::nullopt;
    if (const auto end = EndSampleAt(distance, false)) return end;
    const Bracket bracket = BracketAt(distance);
    BezierPos point = BezierPos::Between(samples[bracket.before], samples[bracket.after], bracket.ratio);
    point.totalDistance = distance;
    point.prevBezierPos = bracket.before;
    point.nextBezierPos = bracket.after;
    return point;
}

float BezierCurve::Find_t_From_Distance_Fast(float distance, const Bezier& bezier) const {
    // The ends cannot be left to the search. In a segment that starts at 4, distance 0 would look
    // up 4, find the end of the segment before, and give 1 instead of 0.
    if (distance <= 0 || bezier.points.empty()) return 0;
    if (distance >= bezier.curveLength) return 1;
    return Find_t_From_Distance_Fast(samples[bezier.StartBezierPos()].totalDistance + distance).second;
}

std::pair<int, float> BezierCurve::Find_t_From_Distance_Fast(float totalDistance) const {
    if (totalDistance <= 0 || samples.empty()) return {0, 0};
    if (totalDistance >= totalCurveLength) return {int(bezierList.size()) - 1, 1};
    const Bracket bracket = BracketAt(totalDistance);
    return {bracket.segment, Lerp(samples[bracket.before].t, samples[bracket.after].t, bracket.ratio)};
}

SampleId BezierCurve::Closest(Vec3 local, float prioritySideFactor, bool includeEnd) const {
    SampleId closest = 0;
    float best = INFINITY;
    const auto consider = [&](SampleId id) {
        if (const float score = Score(samples[id], local, prioritySideFactor); score < best) {
            best = score;
            closest = id;
        }
    };
    // Each segment's last sample lies where the next one starts, so it is passed over and a shared
    // node is found as the start of the leaving segment. On a tie the earlier sample wins.
    for (const Bezier& bezier : bezierList) std::for_each(bezier.points.begin(), bezier.points.end() - 1, consider);
    if (includeEnd) consider(bezierList.back().EndBezierPos());
    return closest;
}

std::optional<BezierPos> BezierCurve::GetClosestBezierPos(Vec3 position, float prioritySideFactor) {
    if (!EnsureSamples()) return std::nullopt;
    return samples[Closest(MultiplyPoint(worldToLocalMatrix, position), prioritySideFactor, false)];
}

std::optional<BezierPos> BezierCurve::GetClosestBezierPoint(Vec3 position, bool computeGlobalPosition,
                                                            float prioritySideFactor) {
    if (!EnsureSamples()) return std::nullopt;
    const Vec3 local = MultiplyPoint(worldToLocalMatrix, position);
    const SampleId closest = Closest(local, prioritySideFactor, true);
    // The corner case goes first, since beside a corner neither edge's own chord covers the point.
    std::optional<BezierPos> point = PointAcrossNode(closest, local);
    if (!point) point = PointBeside(closest, local);
    point->localToWorldMatrix = localToWorldMatrix;
    if (computeGlobalPosition) point->ComputeGlobalPosition();
    return point;
}

// Outside a corner the frame fans round, from that of the arriving edge to that of the leaving one.
std::optional<BezierPos> BezierCurve::PointAcrossNode(SampleId closest, Vec3 local) const {
    const BezierPos& node = samples[closest];
    if (!node.isControlPoint) return std::nullopt;
    // `a` becomes the arriving end and `b` the leaving start, whichever of the two was found. They
    // are copies, so the changes below do not reach the stored samples.
    BezierPos a = node.t == 0 ? samples[node.prevBezierPos] : node;
    BezierPos b = node.t == 0 ? node : samples[node.nextBezierPos];
    // The point must be past the arriving edge's plane and not yet past the leaving one's. Where
    // the way turns at the origin from x to z, (1, 0, -1) is 1 past the first and 1 short of the
    // second, so the ratio is 0.5.
    if (Ahead(a, local) <= 0 || Ahead(b, local) > 0) return std::nullopt;

    a.rotation = LookRotation(a.forward, a.normal);
    b.rotation = LookRotation(b.forward, b.normal);
    // Where a loop closes, the leaving start counts from 0 again. On a loop of length 12, halfway
    // between 12 and 0 would otherwise come out as 6.
    if (b.totalDistance == 0) b.totalDistance = totalCurveLength;
    BezierPos point = BezierPos::Between(a, b, RatioBetweenPlanes(a, b, local));
    point.bezierIndex = node.bezierIndex;
    return point;
}

BezierPos BezierCurve::PointBeside(SampleId closest, Vec3 local) const {
    const BezierPos& sample = samples[closest];
    SampleId before = closest;
    SampleId after = sample.nextBezierPos;
    // The pair ahead of the sample is the default; when this test holds, the pair behind it is
    // used.
    if (VectorUtil::IsLeft(sample.forward, sample.position, local)) {
        // The sample behind a segment's start is the previous segment's end, at the same place, so
        // the pair is taken one step further back to get a chord with some length. `Wrap` leads
        // from segment 0 to the last one, which counts only in a loop.
        const bool startsSegment = sample.isControlPoint && sample.t < 1 && (loop || sample.bezierIndex > 0);
        after =
            startsSegment ? bezierList[Wrap(sample.bezierIndex - 1, int(bezierList.size()))].EndBezierPos() : closest;
        before = samples[after].prevBezierPos;
    }
    if (before == after) return samples[after];

    const BezierPos& a = samples[before];
    const BezierPos& b = samples[after];
    BezierPos point = BezierPos::Between(a, b, RatioBetweenPlanes(a, b, local));
    // In a loop of a single segment the indices always agree, yet t can fall from 0.9 back to 0
    // across the seam; comparing the parameters catches that.
    point.bezierIndex = a.bezierIndex;
    // A pair that straddles two segments has no one parameter, so there the chord stands.
    if (a.bezierIndex == b.bezierIndex && a.t <= b.t) point.position = bezierList[a.bezierIndex].GetPosAtT(point.t);
    point.prevBezierPos = before;
    point.nextBezierPos = after;
    return point;
}

std::vector<Vec3> BezierCurve::GetBezierPointList(BEZIER_POINT_TYPE type) {
    Init();
    std::vector<Vec3> list;
    list.reserve(bezierPosList.size());
    // Lists of different types match index by index, as they all follow `bezierPosList`. A curve
    // without samples gives an empty list.
    for (SampleId id : bezierPosList) {
        const BezierPos& sample = samples[id];
        switch (type) {
            using enum BEZIER_POINT_TYPE;
            case POSITION: list.push_back(sample.position); break;
            case GLOBAL_POSITION: list.push_back(MultiplyPoint(localToWorldMatrix, sample.position)); break;
            case TANGENT: list.push_back(sample.forward); break;
            // Directions go through `MultiplyVector`, so the object's position does not shift
            // them, but its scale can change their length.
            case GLOBAL_TANGENT: list.push_back(MultiplyVector(localToWorldMatrix, sample.forward)); break;
            case NORMAL: list.push_back(sample.normal); break;
            case GLOBAL_NORMAL: list.push_back(MultiplyVector(localToWorldMatrix, sample.normal)); break;
            case PERPENDICULAR: list.push_back(sample.right); break;
            case GLOBAL_PERPENDICULAR: list.push_back(MultiplyVector(localToWorldMatrix, sample.right)); break;
            case ROTATION: list.push_back(ToEuler(sample.rotation)); break;
            case GLOBAL_ROTATION: list.push_back(transform.Rotation() * ToEuler(sample.rotation)); break;
        }
    }
    return list;
}

}  // namespace Gonflo
