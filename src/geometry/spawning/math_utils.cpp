/*
 * Plane geometry for the spawners and the triangulation, free of state. The containment tests
 * close the polygon themselves by pairing the first point with the last.
 */
#include "geometry/spawning/math_utils.h"

using namespace Engine;

namespace Gonflo::MathUtils {

bool ContainsPoint(std::span<const Vec2> polygon, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[j];
        // One end counts as below and the other not, so a vertex on the ray is counted once and a
        // level edge is skipped before the division by its height.
        if ((a.y <= point.y) != (b.y <= point.y) && point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

bool IsPointInsideCountour(std::span<const Vec2> contour, Vec2 point) {
    if (contour.size() < 3) return false;
    bool inside = false;
    for (std::size_t i = 0, j = contour.size() - 1; i < contour.size(); j = i++) {
        Vec2 left = contour[j];
        Vec2 right = contour[i];
        if (left.x > right.x) std::swap(left, right);
        // The swap makes the width positive, so multiplying by it keeps the comparison's
        // direction.
        if (left.x < point.x && point.x <= right.x &&
            (point.y - left.y) * (right.x - left.x) < (right.y - left.y) * (point.x - left.x))
            inside = !inside;
    }
    return inside;
}

std::optional<Vec2> LineSegmentsIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    const float denominator = Cross(p2 - p1, p4 - p3);
    if (denominator == 0) return std::nullopt;
    const float alongFirst = Cross(p3 - p1, p4 - p3) / denominator;
    const float alongSecond = Cross(p3 - p1, p2 - p1) / denominator;
    if (alongFirst != Clamp01(alongFirst) || alongSecond != Clamp01(alongSecond)) return std::nullopt;
    return p1 + (p2 - p1) * alongFirst;
}

std::optional<Rect> BoundsOf(std::span<const Vec2> points) {
    // Starts inside out, so an empty span ends with a negative size and gives nothing.
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (Vec2 point : points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    return bounds.Size().x > 0 && bounds.Size().y > 0 ? std::optional(bounds) : std::nullopt;
}

}  // namespace Gonflo::MathUtils
