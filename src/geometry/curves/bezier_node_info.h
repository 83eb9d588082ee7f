#pragma once

#include <span>

#include "engine/core/math/math.h"

namespace Gonflo {

/// How a node's two handles are tied together.
enum class NodeType { Free, Aligned, Mirrored, Corner, SmoothAligned, SmoothMirrored };

/// One node of a curve, in the curve's own space. A handle is a position, not an offset from the node.
struct BezierNodeInfo {
    Engine::Vec3 localPosition;
    /// The handle that leaves for the next node.
    Engine::Vec3 startControlPointLocalPos;
    /// The handle that arrives from the previous node.
    Engine::Vec3 endControlPointLocalPos;
    NodeType nodeType = NodeType::Free;
    /// Sampling puts a sample exactly here and restarts its spacing.
    bool hardEdge = false;
    /// The samples on both sides blend towards `newRotation`, in Euler degrees.
    bool forceRotation = false;
    Engine::Vec3 newRotation{0, 90, 0};
    /// Degrees about the direction of travel.
    float roll = 0;
    Engine::Vec2 scaleNode{1};
    /// A smooth node's handles are this share of the distance to its neighbours.
    float autoSmoothCurvature = 0.3f;

    /// Applies the node type's rule to the handles. A neighbour is null at an open end.
    void UpdateControlPoints(const BezierNodeInfo* previous, const BezierNodeInfo* next);
    void SmoothNode(bool mirrored, const BezierNodeInfo* previous, const BezierNodeInfo* next);
    void ForcePositionsIn2D();
};

/// Applies each node's rule to its handles, given its neighbours along the chain.
void UpdateControlPoints(std::span<BezierNodeInfo> chain, bool loop);

}  // namespace Gonflo
