/*
 * Turns nodes into cubic curves and tells the place and orientation at a distance along them.
 * `SetNodes` rebuilds the curves, the length and a table of orientations, each carried on from the
 * one before. A sample starts from the table entry at or before it, so its up agrees with its
 * surroundings.
 */
#include "geometry/along/spline.h"

#include "geometry/curves/frames.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr int FramesPerCurve = 16;

Quat CarriedOn(Quat frame, Vec3 tangent) {
    BezierPos reference{.forward = frame * Axis::Forward};
    reference.UpdateRotation(frame);
    return Frames::GetOrientation_RotationFrame({.forward = tangent}, reference);
}

BezierNodeInfo InfoOf(const Spline::Node& node) {
    return {.localPosition = node.position,
            .startControlPointLocalPos = node.direction,
            .endControlPointLocalPos = 2.f * node.position - node.direction,
            .scaleNode = node.scale};
}

}  // namespace

void Spline::SetNodes(std::vector<Node> newNodes) {
    nodes = std::move(newNodes);
    curves.clear();
    length = 0;
    for (std::size_t i = 1; i < nodes.size(); ++i)
        length += curves.emplace_back(InfoOf(nodes[i - 1]), InfoOf(nodes[i])).curveLength;

    frames.clear();
    for (const Bezier& curve : curves) {
        for (int step = 0; step < FramesPerCurve; ++step) {
            const Vec3 tangent = curve.GetVelocity(float(step) / FramesPerCurve);
            frames.push_back(frames.empty() ? LookRotation(tangent) : CarriedOn(frames.back(), tangent));
        }
    }
    // Raised last, so that listeners already read the new curves and frames.
    changed.Raise();
}

SourceMesh::Section Spline::GetSampleAtDistance(float distance) const {
    if (curves.empty()) return {};
    auto curve = curves.begin();
    for (; curve + 1 != curves.end() && distance > curve->curveLength; ++curve) distance -= curve->curveLength;
    // `FindTValue` divides by the curve's length, so both ends are settled first and a curve of
    // length 0 does not reach it.
    const float t = distance <= 0 ? 0 : distance >= curve->curveLength ? 1 : curve->FindTValue(distance);
    // t = 0.3 gives 4.8 and so step 4, whose frame belongs to t = 0.25. The clamp keeps t = 1 on
    // step 15.
    const int step = Clamp(FloorToInt(t * FramesPerCurve), 0, FramesPerCurve - 1);
    const Quat frame = frames[(curve - curves.begin()) * FramesPerCurve + step];
    return {curve->GetPosAtT(t), CarriedOn(frame, curve->GetVelocity(t)),
            Lerp(curve->startNode.scaleNode, curve->endNode.scaleNode, t)};
}

}  // namespace Gonflo
