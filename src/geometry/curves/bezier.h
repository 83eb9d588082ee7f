#pragma once

#include <span>
#include <vector>

#include "geometry/curves/bezier_node_info.h"
#include "geometry/curves/bezier_pos.h"

namespace Gonflo {

/// One cubic segment of a curve. The parameter `t` runs from 0 at `p0` to 1 at `p3`.
struct Bezier {
    static constexpr int SimpsonIntervals = 20;

    Engine::Vec3 p0, p1, p2, p3;
    BezierNodeInfo startNode;
    BezierNodeInfo endNode;
    float curveLength = 0;
    /// Its samples in order, both ends included.
    std::vector<SampleId> points;

    /// Copies the two nodes as they are now, and measures itself.
    Bezier(const BezierNodeInfo& startNode, const BezierNodeInfo& endNode);

    SampleId StartBezierPos() const { return points.front(); }
    SampleId EndBezierPos() const { return points.back(); }
    /// Takes one sample out of `points` and links its neighbours, which lie in `samples`, to each other.
    void RemoveIndex(int index, std::span<BezierPos> samples);

    Engine::Vec3 GetPosAtT(float t) const;
    /// At an end whose handle lies on its node, the way between the two handles stands in for the zero derivative.
    Engine::Vec3 DeCasteljausAlgorithmDerivative(float t) const;
    Engine::Vec3 GetSecondDerivativeVec(float t) const;
    /// The unit tangent, or zero.
    Engine::Vec3 GetVelocity(float t) const;
    float GetArcLengthIntegrand(float t) const;
    float GetLengthSimpsons(float tStart = 0, float tEnd = 1, int resolution = SimpsonIntervals) const;
    /// The parameter at that arc length from the start.
    float FindTValue(float distance) const;
};

/// The same functions for four bare control points.
namespace Cubic {

Engine::Vec3 DeCasteljausAlgorithm(float t, Engine::Vec3 a, Engine::Vec3 b, Engine::Vec3 c, Engine::Vec3 d);
/// At an end whose handle lies on its node, it is taken just inside the segment.
Engine::Vec3 DeCasteljausAlgorithmDerivative(float t, Engine::Vec3 a, Engine::Vec3 b, Engine::Vec3 c, Engine::Vec3 d);
Engine::Vec3 GetVelocity(float t, Engine::Vec3 a, Engine::Vec3 b, Engine::Vec3 c, Engine::Vec3 d);

}  // namespace Cubic
}  // namespace Gonflo
