#pragma once

#include <optional>
#include <span>

#include "engine/core/math/math.h"

namespace Gonflo::MathUtils {

/// Even-odd, by a ray towards +x: a rectangle holds its left and lower edges and not the other two.
bool ContainsPoint(std::span<const Engine::Vec2> polygon, Engine::Vec2 point);
/// Even-odd, by a ray towards +y.
bool IsPointInsideCountour(std::span<const Engine::Vec2> contour, Engine::Vec2 point);
/// Where the segments p1 to p2 and p3 to p4 meet, ends included. Parallel ones never do.
std::optional<Engine::Vec2> LineSegmentsIntersection(Engine::Vec2 p1, Engine::Vec2 p2, Engine::Vec2 p3,
                                                     Engine::Vec2 p4);
/// Nothing for points that span no area.
std::optional<Engine::Rect> BoundsOf(std::span<const Engine::Vec2> points);

}  // namespace Gonflo::MathUtils
