/*
 * Turns a chain of nodes into spaced, oriented samples and hands them to a line renderer.
 * CurveExtract drives the work: it builds segments if there are none, walks them by arc length,
 * then links the samples, computes their world values and closes a loop. The full sample list has
 * two entries at an inner node, while bezierPosList picks the ids that follow the spacing. An
 * orientation can build on the sample before it, so samples must be appended from front to back. A
 * new extraction empties both lists, which makes earlier ids stale.
 */
#include <charconv>
#include <numeric>
#include <sstream>

#include "engine/render/flat/line_renderer.h"
#include "geometry/curves/bezier_curve.h"
#include "geometry/curves/frames.h"
#include "geometry/curves/vector_util.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float SmallestSpacing = 0.01f;
/// A sample this share of a step from a node gives way to the node's own.
constexpr float NodeSnap = 0.01f;
/// Below this squared length, what is left of a tangent beside the forced normal gives no direction.
constexpr float LeastSquaredSideways = 0.0001f;
// Bounds the curve length divided by the smallest spacing: at a spacing of 0.5 the length must
// stay below 100,000.
constexpr float MostSamples = 200'000;

// One unreadable entry rejects the whole text, while empty entries and sizes of 0.01 or less are
// passed over. If no size is left, the result is a single step of 1. So "2,,0.5" gives 2 and 0.5,
// and "2,x" gives nullopt.
std::optional<std::vector<float>> ParseSpacing(const std::string& text) {
    std::vector<float> sizes;
    std::istringstream entries(text);
    for (std::string entry; std::getline(entries, entry, ',');) {
        if (entry.empty()) continue;
        // For an entry of blanks alone, npos + 1 wraps to 0 and the entry becomes empty, which
        // from_chars then rejects.
        entry.erase(entry.find_last_not_of(" \t") + 1);
        entry.erase(0, entry.find_first_not_of(" \t"));
        // from_chars accepts no leading plus sign.
        if (entry.starts_with('+')) entry.erase(0, 1);
        float size = 0;
        const auto [stop, error] = std::from_chars(entry.data(), entry.data() + entry.size(), size);
        // The check on the stopping point catches trailing text such as "2m"; the finite check is
        // needed because from_chars also reads "inf" and "nan".
        if (error != std::errc() || stop != entry.data() + entry.size() || !std::isfinite(size)) return std::nullopt;
        if (size > SmallestSpacing) sizes.push_back(size);
    }
    return sizes.empty() ? std::vector{1.f} : sizes;
}

// Removes the part of the tangent along the normal, which must have unit length; BuildSegments
// normalises forceNormal for this. With normal (0, 1, 0), tangent (3, 4, 0) becomes (3, 0, 0).
Vec3 Sideways(Vec3 tangent, Vec3 normal) {
    return tangent - normal * glm::dot(tangent, normal);
}

}  // namespace

void BezierCurve::Start() {
    if (extractCurveAtStart || spawnTemplatesAtStart) Init();
    if (spawnTemplatesAtStart) SpawnTemplates();
}

void BezierCurve::Init(bool forceInit) {
    if (forceInit || bezierPosList.empty()) CurveExtract();
    // CurveExtract has already recorded the renderer it filled, so this refills when a different
    // one was assigned since.
    if (lineRenderer.Get() != filledLine.Get()) UpdateLineRenderer();
}

void BezierCurve::CurveExtraction() {
    CurveExtract();
    if (spawnTemplatesAtStart) SpawnTemplates();
}

void BezierCurve::UpdateTransformMatrix() {
    // PointOf copies this matrix into each sample, so it has to be current before sampling starts.
    // Samples keep that copy if the object moves later.
    localToWorldMatrix = transform.LocalToWorld();
    worldToLocalMatrix = transform.WorldToLocal();
}

void BezierCurve::ForcePositionsIn2D() {
    for (BezierNodeInfo& node : bezierNodesInfo) node.ForcePositionsIn2D();
}

// Checks everything before storing anything: bad spacing, fewer than two nodes or too great a
// length leaves the segments, step sizes and total length as they were.
void BezierCurve::BuildSegments() {
    const auto spacing = ParseSpacing(segmentsSizes);
    if (!spacing)
        return Log::Error("The curve {} has a spacing that is no number: \"{}\"", object.Path(), segmentsSizes);
    const int count = int(bezierNodesInfo.size());
    if (count < 2) return;

    std::vector<Bezier> segments;
    float length = 0;
    // The modulo leads a loop's last segment back to the first node: 4 nodes give 4 segments in a
    // loop and 3 in an open curve.
    for (int i = 0; i < (loop ? count : count - 1); ++i)
        length += segments.emplace_back(bezierNodesInfo[i], bezierNodesInfo[(i + 1) % count]).curveLength;
    // The negated comparison also refuses a NaN length, for which a plain "too long" test would be
    // false.
    if (!(length / std::ranges::min(*spacing) < MostSamples))
        return Log::Error("The curve {} cannot be sampled: its length is {}", object.Path(), length);

    bezierList = std::move(segments);
    currentSegmentsSizes = *spacing;
    totalCurveLength = length;
    if (forceNormals) forceNormal = Normalized(forceNormal);
    UpdateControlPoints(bezierNodesInfo, loop);
}

// A section's factor comes from the length up to its end, not from its own. One too short for a step gets infinity.
std::vector<float> BezierCurve::StretchFactors() const {
    // With stretching, steps are scaled so that a whole number of periods fits. For length 10 and
    // a single size of 3, 10 / 3 rounds to 3 periods, the factor is 10 / 3 / 3 = 1.11 and the step
    // becomes 3.33.
    std::vector<float> factors;
    const float period = std::accumulate(currentSegmentsSizes.begin(), currentSegmentsSizes.end(), 0.f);
    float length = 0;
    for (std::size_t i = 0; i < bezierList.size(); ++i) {
        length += bezierList[i].curveLength;
        // resize fills just the new entries, so the segments since the last hard edge share this
        // factor and earlier ones keep theirs.
        if (bezierList[i].endNode.hardEdge || i + 1 == bezierList.size())
            factors.resize(i + 1, doStretch ? length / std::nearbyint(length / period) / period : 1);
    }
    return factors;
}

void BezierCurve::CurveExtract() {
    UpdateTransformMatrix();
    // Existing segments are reused, so a change to the nodes or to segmentsSizes has no effect
    // here until bezierList is emptied.
    if (bezierList.empty()) BuildSegments();
    samples.clear();
    bezierPosList.clear();

    const std::vector<float> factors = StretchFactors();
    std::size_t cycle = 0;
    float total = 0;
    // How far the last step reached past the node; nothing where the spacing restarts.
    std::optional<float> overshoot;
    SampleId last = NoSample;
    for (int i = 0; i < int(bezierList.size()); ++i, ++cycle) {
        Bezier& bezier = bezierList[i];
        const float length = bezier.curveLength;
        const bool isLast = i + 1 == int(bezierList.size());
        const auto step = [&] { return currentSegmentsSizes[cycle % currentSegmentsSizes.size()] * factors[i]; };
        // With a step of 2 and a length of 5, samples fall at 2 and 4; the next would be at 6, so
        // the following segment starts its walk at 1. An infinite step skips the walk and leaves
        // the segment with its two node samples.
        float distance = overshoot.value_or(step());
        const auto isOnNode = [&] { return std::abs(distance - length) < step() * NodeSnap; };

        bezier.points.clear();
        last = Append(PointOf(i, 0, 0, total), last);
        if (i == 0) bezierPosList.push_back(last);
        while (distance < length) {
            last = Append(PointOf(i, bezier.FindTValue(distance), distance, total + distance), last);
            bezierPosList.push_back(last);
            ++cycle;
            distance += step();
            if (isOnNode()) break;
        }
        total += length;
        last = Append(PointOf(i, 1, length, total), last);
        samples[bezier.StartBezierPos()].isControlPoint = samples[last].isControlPoint = true;

        const bool restart = isOnNode() || bezier.endNode.hardEdge || isLast;
        // A node that the spacing passes over stays out of this list, though it remains in the
        // segment's points.
        if (restart) bezierPosList.push_back(last);
        overshoot = restart ? std::nullopt : std::optional(distance - length);
        // Must run before the next segment is appended, because that segment's first sample is
        // oriented from this one's last.
        UpdateForceRotation(bezier, isLast && loop);
    }

    LinkForward();
    // Rotations are final by now. Samples outside bezierPosList keep their global fields at zero.
    for (SampleId id : bezierPosList) samples[id].ComputeGlobalPosition();
    if (loop && !bezierList.empty()) CloseLoop();
    UpdateLineRenderer();
}

BezierPos BezierCurve::PointOf(int segment, float t, float distance, float totalDistance) const {
    const Bezier& bezier = bezierList[segment];
    return {.bezierIndex = segment,
            .t = t,
            .distance = distance,
            .totalDistance = totalDistance,
            .position = bezier.GetPosAtT(t),
            .scale = Lerp(bezier.startNode.scaleNode, bezier.endNode.scaleNode, t),
            .forward = bezier.GetVelocity(t),
            .localToWorldMatrix = localToWorldMatrix};
}

SampleId BezierCurve::Append(BezierPos sample, SampleId previous) {
    const SampleId id = SampleId(samples.size());
    // The reference to the previous sample is done with before push_back, which may move the
    // storage.
    if (previous == NoSample)
        OrientFirst(sample);
    else
        Orient(sample, samples[previous]);
    sample.prevBezierPos = previous == NoSample ? id : previous;
    samples.push_back(sample);
    bezierList[sample.bezierIndex].points.push_back(id);
    return id;
}

void BezierCurve::OrientFirst(BezierPos& sample) const {
    const Quat roll = Euler(0, 0, bezierList.front().startNode.roll);
    const bool hasDirection = !VectorUtil::IsZero(sample.forward);
    const Vec3 tangent = hasDirection ? sample.forward : transform.Forward();
    if (forceNormals) {
        sample.UpdateRotation(LookRotation(Sideways(tangent, forceNormal), forceNormal) * roll);
        sample.forceForward = sample.rotation * Axis::Forward;
        return;
    }
    // A tangent parallel to Axis::Up leaves the roll about it undefined, so a quarter turn of the
    // tangent serves as up instead.
    const bool isVertical = hasDirection && VectorUtil::IsZero(glm::cross(tangent, Axis::Up));
    sample.UpdateRotation(LookRotation(tangent, isVertical ? AngleAxis(90, Axis::Forward) * tangent : Axis::Up) * roll);
}

void BezierCurve::Orient(BezierPos& sample, const BezierPos& reference) const {
    if (!forceNormals) return sample.UpdateRotation(Frames::GetOrientation_RotationFrame(sample, reference));
    const Vec3 sideways = Sideways(sample.forward, forceNormal);
    // The reference's rotation is kept where the tangent runs nearly along the forced normal.
    const bool alongNormal = SquaredLength(sideways) < LeastSquaredSideways;
    sample.UpdateRotation(alongNormal ? reference.rotation : LookRotation(sideways, forceNormal));
    sample.forceForward = sample.rotation * Axis::Forward;
}

// A node has two samples, one in each segment. Going forward skips the second.
void BezierCurve::LinkForward() {
    // If one segment holds samples 0 to 2 and the next 3 and 4, sample 2 links on to 4. That id
    // exists because a segment has at least its two node samples. Backward links still pass
    // through 3.
    for (SampleId id = 0; id < SampleId(samples.size()); ++id) {
        BezierPos& sample = samples[id];
        if (id + 1 == SampleId(samples.size()))
            sample.nextBezierPos = id;
        else
            sample.nextBezierPos = id + (samples[id + 1].bezierIndex == sample.bezierIndex ? 1 : 2);
    }
}

// The end sample repeats the first one's place, so it leaves the list but stays in the forward
// chain, standing in for the first and leading on to the second sample. Needs the links from
// LinkForward, some of which it overwrites.
void BezierCurve::CloseLoop() {
    const SampleId end = bezierPosList.back();
    bezierPosList.pop_back();
    const SampleId beforeEnd = bezierPosList.back();
    samples[beforeEnd].nextBezierPos = end;
    samples.front().prevBezierPos = samples[end].prevBezierPos = beforeEnd;
    samples[end].nextBezierPos = bezierList.front().points[1];
}

void BezierCurve::UpdateForceRotation(const Bezier& bezier, bool lastBezierLoop) {
    const BezierNodeInfo& start = bezier.startNode;
    const BezierNodeInfo& end = bezier.endNode;
    const bool isForced = start.forceRotation || end.forceRotation;
    // The closing segment ends on the first node, whose roll OrientFirst has already applied, so
    // that roll is not blended in again.
    if (!isForced && (end.roll == 0 || lastBezierLoop)) return;

    const auto forced = [](const BezierNodeInfo& node) { return Euler(node.newRotation) * Euler(0, 0, node.roll); };
    for (SampleId id : bezier.points) {
        BezierPos& sample = samples[id];
        // Without forced rotation the end node's roll is added to the sample's own rotation,
        // growing with t: a roll of 40 adds about 20 degrees at t = 0.5. A forced rotation is
        // absolute and replaces the carried one at its node.
        const Quat free = isForced ? sample.rotation : sample.rotation * Euler(0, 0, end.roll);
        sample.UpdateRotation(Frames::QLerp(start.forceRotation ? forced(start) : sample.rotation,
                                            end.forceRotation ? forced(end) : free, sample.t));
    }
}

void BezierCurve::UpdateLineRenderer() {
    // Recorded even when null, so that Init can compare against it.
    filledLine = lineRenderer;
    if (!lineRenderer) return;
    const bool hasLine = bezierPosList.size() >= 2;
    lineRenderer->loop = loop;
    lineRenderer->useWorldSpace = false;
    lineRenderer->SetEnabled(hasLine);
    if (!hasLine) return;
    lineRenderer->object.SetActive(true);
    lineRenderer->points = GetBezierPointList(BEZIER_POINT_TYPE::POSITION);
}

}  // namespace Gonflo
