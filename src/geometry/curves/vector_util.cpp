/*
 * Finds where points lie relative to segments, planes and directions, and converts point lists
 * between two and three dimensions. The functions keep no state.
 */
#include "geometry/curves/vector_util.h"

using namespace Engine;

namespace Gonflo::VectorUtil {

Vec3 ProjectPoint(Vec3 point, Vec3 segmentStart, Vec3 segmentEnd) {
    const Vec3 along = segmentEnd - segmentStart;
    const float squaredLength = SquaredLength(along);
    // Coinciding ends give no direction, and the division below would be by zero.
    if (squaredLength == 0) return segmentStart;
    return segmentStart + along * (glm::dot(point - segmentStart, along) / squaredLength);
}

// Holds only for a point already on the line, which is why ClampPoint projects first. With ends at
// 0 and 4, a point at 6 has squared distances 36 and 4; 36 exceeds the squared length 16, so the
// nearer end, 4, is returned.
Vec3 ClampProjection(Vec3 point, Vec3 start, Vec3 end) {
    const float fromStart = SquaredLength(point - start);
    const float fromEnd = SquaredLength(point - end);
    if (std::max(fromStart, fromEnd) <= SquaredLength(end - start)) return point;
    return fromStart > fromEnd ? end : start;
}

Vec3 ClampPoint(Vec3 point, Vec3 segmentStart, Vec3 segmentEnd) {
    return ClampProjection(ProjectPoint(point, segmentStart, segmentEnd), segmentStart, segmentEnd);
}

Vec3 GetNormal(Vec3 a, Vec3 b, Vec3 c) {
    return Normalized(glm::cross(b - a, c - a));
}

float GetPercentageAlong(Vec3 a, Vec3 b, Vec3 c) {
    return Sign(glm::dot(a - b, c - b)) * glm::distance(a, b) / glm::distance(c, b);
}

bool IsLeft(Vec3 direction, Vec3 a, Vec3 b) {
    const Vec3 unit = Normalized(direction);
    return glm::dot(unit, b) - glm::dot(unit, a) <= 0;
}

std::vector<Vec3> ConvertV2ToV3List(std::span<const Vec2> points) {
    std::vector<Vec3> converted;
    converted.reserve(points.size());
    for (Vec2 point : points) converted.emplace_back(point, 0);
    return converted;
}

std::vector<Vec2> ConvertV3ToV2List(std::span<const Vec3> points) {
    // The range constructor turns each Vec3 into a Vec2, which drops z.
    return {points.begin(), points.end()};
}

}  // namespace Gonflo::VectorUtil
