#pragma once

#include "engine/core/json.h"
#include "geometry/curves/bezier_curve.h"

/// Turns a handful of points into a curve whose handles are filled in.
namespace Gonflo::CurveAuthoring {

struct Point {
    Engine::Vec2 position;
    /// The curve turns sharply here, and runs straight to a neighbour that is a corner too.
    bool corner = false;
};

std::vector<BezierNodeInfo> NodesThrough(std::span<const Point> points, bool loop);
/// Adds a curve through the points to the object.
BezierCurve& Add(Engine::Object& object, std::span<const Point> points, bool loop);

/// Reads `[[x, y], [x, y, "corner"], ...]`; with `allCorners` each point is one. Throws `JsonError`.
std::vector<Point> ReadPoints(const Engine::Json& points, bool loop, bool allCorners = false);
BezierCurve& Read(Engine::Object& object, const Engine::Json& points, bool loop, bool allCorners = false);

/// A closed curve about the object's origin, counter-clockwise.
BezierCurve& AddCircle(Engine::Object& object, float radius);
BezierCurve& AddRectangle(Engine::Object& object, Engine::Vec2 size);

}  // namespace Gonflo::CurveAuthoring
