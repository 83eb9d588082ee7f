/*
 * Keeps the two handles of a node consistent with its type. The free function walks a chain and
 * passes each node its neighbours, and the member applies the rule, leaving the smooth types to
 * SmoothNode. A node writes its own handles and reads no more than the positions of its
 * neighbours, so the order of the walk does not matter.
 */
#include "geometry/curves/bezier_node_info.h"

#include "geometry/curves/vector_util.h"

using namespace Engine;

namespace Gonflo {

void BezierNodeInfo::UpdateControlPoints(const BezierNodeInfo* previous, const BezierNodeInfo* next) {
    const Vec3 fromStart = localPosition - startControlPointLocalPos;
    const Vec3 fromEnd = localPosition - endControlPointLocalPos;
    switch (nodeType) {
        case NodeType::Free: break;
        case NodeType::Aligned:
            // The leaving handle sets the direction and the arriving one keeps its length. A
            // leaving handle on the node gives no direction, so nothing changes.
            if (!VectorUtil::IsZero(fromStart))
                endControlPointLocalPos = localPosition + Normalized(fromStart) * glm::length(fromEnd);
            break;
        case NodeType::Mirrored:
            // The longer handle wins: with the node at 0 and handles at 3 and -1, the second moves
            // to -3.
            if (SquaredLength(fromStart) > SquaredLength(fromEnd))
                endControlPointLocalPos = localPosition + fromStart;
            else
                startControlPointLocalPos = localPosition + fromEnd;
            break;
        case NodeType::Corner: startControlPointLocalPos = endControlPointLocalPos = localPosition; break;
        case NodeType::SmoothAligned: SmoothNode(false, previous, next); break;
        case NodeType::SmoothMirrored: SmoothNode(true, previous, next); break;
    }
}

// The handles lie along the sum of the unit directions from the previous node and to the next.
// With neighbours 4 behind and 10 ahead and a curvature of 0.3, their lengths are 1.2 and 3, or
// 2.1 each when mirrored. A missing neighbour counts as distance 0.
void BezierNodeInfo::SmoothNode(bool mirrored, const BezierNodeInfo* previous, const BezierNodeInfo* next) {
    const Vec3 arriving = previous ? localPosition - previous->localPosition : Vec3();
    const Vec3 leaving = next ? next->localPosition - localPosition : Vec3();
    const Vec3 direction = Normalized(Normalized(arriving) + Normalized(leaving));
    float behind = glm::length(arriving);
    float ahead = glm::length(leaving);
    if (mirrored) behind = ahead = (behind + ahead) / 2;
    startControlPointLocalPos = localPosition + direction * ahead * autoSmoothCurvature;
    endControlPointLocalPos = localPosition - direction * behind * autoSmoothCurvature;
}

void BezierNodeInfo::ForcePositionsIn2D() {
    localPosition.z = startControlPointLocalPos.z = endControlPointLocalPos.z = 0;
}

void UpdateControlPoints(std::span<BezierNodeInfo> chain, bool loop) {
    const int count = int(chain.size());
    // In a loop, index -1 wraps to the last node and count to the first.
    const auto nodeAt = [&](int i) { return loop || (i >= 0 && i < count) ? &chain[Wrap(i, count)] : nullptr; };
    for (int i = 0; i < count; ++i) chain[i].UpdateControlPoints(nodeAt(i - 1), nodeAt(i + 1));
}

}  // namespace Gonflo
