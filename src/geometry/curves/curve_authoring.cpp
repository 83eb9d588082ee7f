/*
 * Builds curve components from plain 2D points, from JSON or as ready-made shapes. The ways in all
 * end in Add, which has NodesThrough turn points into nodes at z = 0 and stores them on a new
 * component. Nothing is sampled here; that is left to the curve's own Start or Init.
 */
#include "geometry/curves/curve_authoring.h"

using namespace Engine;

namespace Gonflo::CurveAuthoring {
namespace {

constexpr int CirclePoints = 8;
/// The handle length, as a share of the chord, with which eight smooth nodes make a circle.
constexpr float CircleCurvature = 0.3465f;

}  // namespace

std::vector<BezierNodeInfo> NodesThrough(std::span<const Point> points, bool loop) {
    const int count = int(points.size());
    std::vector<BezierNodeInfo> nodes;
    for (int i = 0; i < count; ++i) {
        // Handles at thirds keep a straight edge's parameter even.
        const auto thirdTowards = [&](int other) {
            // At an open end the neighbour is clamped to the node itself, which puts that handle
            // on the node.
            other = loop ? Wrap(other, count) : Clamp(other, 0, count - 1);
            return Vec3(Lerp(points[i].position, points[other].position, 1.f / 3), 0);
        };
        // A corner is Free, so its handles at thirds survive the update below; between corners at
        // 0 and 9 they sit at 3 and 6. A smooth node's handles are replaced.
        nodes.push_back({.localPosition = {points[i].position, 0},
                         .startControlPointLocalPos = thirdTowards(i + 1),
                         .endControlPointLocalPos = thirdTowards(i - 1),
                         .nodeType = points[i].corner ? NodeType::Free : NodeType::SmoothAligned,
                         .hardEdge = points[i].corner});
    }
    // Runs after the loop because smooth nodes need the positions of both neighbours.
    UpdateControlPoints(nodes, loop);
    return nodes;
}

BezierCurve& Add(Object& object, std::span<const Point> points, bool loop) {
    BezierCurve& curve = object.Add<BezierCurve>();
    curve.bezierNodesInfo = NodesThrough(points, loop);
    curve.loop = loop;
    return curve;
}

std::vector<Point> ReadPoints(const Json& points, bool loop, bool allCorners) {
    std::vector<Point> read;
    for (const Json& point : points.Items()) {
        const std::size_t size = point.Items().size();
        if (size != 2 && size != 3) point.Fail("expected [x, y] or [x, y, \"corner\"]");
        const bool corner = size == 3 && point[2].OneOf<bool>({{"corner", true}});
        read.push_back({{point[0].As<float>(), point[1].As<float>()}, corner || allCorners});
    }
    // Two points would make a loop run back over itself, so a closed curve needs a third.
    const std::size_t fewest = loop ? 3 : 2;
    if (read.size() < fewest) points.Fail(fmt::format("expected at least {} points", fewest));
    return read;
}

BezierCurve& Read(Object& object, const Json& points, bool loop, bool allCorners) {
    return Add(object, ReadPoints(points, loop, allCorners), loop);
}

BezierCurve& AddCircle(Object& object, float radius) {
    std::vector<Point> points;
    for (int i = 0; i < CirclePoints; ++i) points.push_back({DirectionAt(360.f * float(i) / CirclePoints) * radius});
    BezierCurve& curve = Add(object, points, true);
    for (BezierNodeInfo& node : curve.bezierNodesInfo) node.autoSmoothCurvature = CircleCurvature;
    // Add has already placed the handles with the default curvature, so they are computed again
    // with the new one.
    UpdateControlPoints(curve.bezierNodesInfo, true);
    return curve;
}

BezierCurve& AddRectangle(Object& object, Vec2 size) {
    const Vec2 half = size / 2.f;
    // The corners run counter-clockwise from the lower left: size (4, 2) gives (-2, -1), (2, -1),
    // (2, 1) and (-2, 1).
    return Add(
        object,
        std::array<Point, 4>{{{-half, true}, {{half.x, -half.y}, true}, {half, true}, {{-half.x, half.y}, true}}},
        true);
}

}  // namespace Gonflo::CurveAuthoring
