/*
 * Evaluates one cubic segment: its position, derivatives, arc length, and the parameter at a given
 * arc length. The length is a numeric integral of the speed, and `FindTValue` inverts it step by
 * step. Both rest on the derivative, which vanishes at an end whose handle lies on its node; the
 * struct and the bare functions each get round that in their own way.
 */
#include "geometry/curves/bezier.h"

#include "geometry/curves/vector_util.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr int MostNewtonSteps = 1001;
constexpr float NewtonTolerance = 0.001f;
constexpr float JustAfterStart = 0.0001f;
constexpr float JustBeforeEnd = 0.999f;

Vec3 Derivative(float t, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    const float rest = 1 - t;
    return 3 * rest * rest * (b - a) + 6 * rest * t * (c - b) + 3 * t * t * (d - c);
}

}  // namespace

// Measuring reads the control points, so `curveLength` must stay declared after them.
Bezier::Bezier(const BezierNodeInfo& startNode, const BezierNodeInfo& endNode)
    : p0(startNode.localPosition),
      p1(startNode.startControlPointLocalPos),
      p2(endNode.endControlPointLocalPos),
      p3(endNode.localPosition),
      startNode(startNode),
      endNode(endNode),
      curveLength(GetLengthSimpsons()) {}

// The sample itself stays in `samples`, so other ids remain valid. An index out of range changes
// nothing.
void Bezier::RemoveIndex(int index, std::span<BezierPos> samples) {
    if (index < 0 || index >= int(points.size())) return;
    const SampleId previous = samples[points[index]].prevBezierPos;
    const SampleId next = samples[points[index]].nextBezierPos;
    points.erase(points.begin() + index);
    if (previous == NoSample) return;
    samples[previous].nextBezierPos = next;
    if (next != NoSample) samples[next].prevBezierPos = previous;
}

Vec3 Bezier::GetPosAtT(float t) const {
    return Cubic::DeCasteljausAlgorithm(t, p0, p1, p2, p3);
}

Vec3 Bezier::DeCasteljausAlgorithmDerivative(float t) const {
    // With both handles on their nodes this is the straight way from `p0` to `p3`.
    if ((t == 0 && VectorUtil::IsZero(p1 - p0)) || (t == 1 && VectorUtil::IsZero(p3 - p2))) return p2 - p1;
    return Derivative(t, p0, p1, p2, p3);
}

Vec3 Bezier::GetSecondDerivativeVec(float t) const {
    return 6 * (1 - t) * (p0 - 2.f * p1 + p2) + 6 * t * (p1 - 2.f * p2 + p3);
}

Vec3 Bezier::GetVelocity(float t) const {
    return Normalized(DeCasteljausAlgorithmDerivative(t));
}

float Bezier::GetArcLengthIntegrand(float t) const {
    return glm::length(DeCasteljausAlgorithmDerivative(t));
}

float Bezier::GetLengthSimpsons(float tStart, float tEnd, int resolution) const {
    const float width = (tEnd - tStart) / float(resolution);
    float sum = GetArcLengthIntegrand(tStart) + GetArcLengthIntegrand(tEnd);
    // The weights run 1, 4, 2, 4 and so on to 4, 1, so `resolution` must be even. At a constant
    // speed of 3, 20 intervals sum to 180, and 0.05 / 3 * 180 gives 3.
    for (int i = 1; i < resolution; ++i) sum += (i % 2 ? 4.f : 2.f) * GetArcLengthIntegrand(tStart + float(i) * width);
    return width / 3 * sum;
}

// Newton's method, starting as if the speed were even: distance 1 of 4 starts at 0.25. Each step
// divides the arc length still missing by the speed there. `curveLength` must not be 0.
float Bezier::FindTValue(float distance) const {
    const float guess = distance / curveLength;
    float t = guess;
    for (int step = 0; step < MostNewtonSteps && std::isfinite(t); ++step) {
        const float slope = GetArcLengthIntegrand(t);
        if (slope == 0) break;
        const float better = t - (GetLengthSimpsons(0, t) - distance) / slope;
        if (std::abs(better - t) < NewtonTolerance) break;
        t = better;
    }
    // If the steps left the segment or ended in no number, the first guess stands.
    return t >= 0 && t <= 1 ? t : guess;
}

namespace Cubic {

Vec3 DeCasteljausAlgorithm(float t, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    const float rest = 1 - t;
    return rest * rest * rest * a + 3 * rest * rest * t * b + 3 * rest * t * t * c + t * t * t * d;
}

Vec3 DeCasteljausAlgorithmDerivative(float t, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    if (t == 0 && VectorUtil::IsZero(b - a)) t = JustAfterStart;
    if (t == 1 && VectorUtil::IsZero(d - c)) t = JustBeforeEnd;
    return Derivative(t, a, b, c, d);
}

Vec3 GetVelocity(float t, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    return Normalized(DeCasteljausAlgorithmDerivative(t, a, b, c, d));
}

}  // namespace Cubic
}  // namespace Gonflo
