#include "geometry/along/spline.h"

using namespace Engine;

namespace Gonflo {
namespace {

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
    changed.Raise();
}

SourceMesh::Section Spline::GetSampleAtDistance(float distance) const {
    if (curves.empty()) return {};
    auto curve = curves.begin();
    for (; curve + 1 != curves.end() && distance > curve->curveLength; ++curve) distance -= curve->curveLength;
    const float t = distance <= 0 ? 0 : distance >= curve->curveLength ? 1 : curve->FindTValue(distance);
    return {curve->GetPosAtT(t), LookRotation(curve->GetVelocity(t)),
            Lerp(curve->startNode.scaleNode, curve->endNode.scaleNode, t)};
}

}  // namespace Gonflo
