/*
 * Fits a parabola through the launcher and a landing point on the ground, then derives speeds,
 * flight time and summit from its two coefficients. An Arc supplies the points, which a ray test
 * can then cut short.
 */
#include "minigames/trajectory/parabola.h"

#include "engine/physics/physics_3d.h"

using namespace Engine;

namespace Gonflo {
namespace {

/// Height = a d^2 + b d, at the distance d ahead of the origin.
struct Arc {
    Vec3 origin;
    Vec3 ahead;
    float a;
    float b;

    Vec3 At(float distance) const { return origin + ahead * distance + Axis::Up * ((a * distance + b) * distance); }

    std::vector<Vec3> Points(float range, int count) const {
        std::vector<Vec3> points;
        for (int i = 0; i < count; ++i) points.push_back(At(range * InverseLerp(0, float(count - 1), float(i))));
        return points;
    }
};

}  // namespace

ParabolaData Parabola::GetParabolaWithRange(const Transform& launcher, float range, int resolution, bool testCollision,
                                            bool refineIfCollision) const {
    // Aiming up is a negative pitch, hence the sign.
    const Vec3 angles = launcher.EulerAngles();
    const float height = launcher.Position().y - defaultGroundHeight;
    const float slope = std::tan(-angles.x * DegToRad);
    // Past this test `a` is below zero, which the root and the divisions below need.
    if (range <= 0 || height + range * slope <= 0) return {};
    // Solves a r^2 + b r = -height. From height 2 with slope 1 and range 10, a is -0.12, and at 10
    // the arc is at -12 + 10 = -2, the ground.
    const Arc arc{launcher.Position(), Euler(0, angles.y, 0) * Axis::Forward,
                  -(height + range * slope) / (range * range), slope};

    ParabolaData data{.WorldSpacePoints = arc.Points(range, resolution), .WorldHeightBetweenStartAndEnd = height};
    data.WorldParabolaSummit = arc.At(-arc.b / (2 * arc.a));
    data.WorldMaxHeight = data.WorldParabolaSummit.y;
    data.Vx = std::sqrt(-g / (2 * arc.a));
    data.Vy = data.Vx * slope;
    data.Velocity = std::hypot(data.Vx, data.Vy);
    data.FlightTime = range / data.Vx;

    std::vector<Vec3>& points = data.WorldSpacePoints;
    for (int i = 0; testCollision && i + 1 < resolution; ++i) {
        const Vec3 segment = points[i + 1] - points[i];
        const auto hit = Physics3D::Raycast({points[i], segment}, glm::length(segment), stopProjectileMask);
        if (!hit) continue;
        // With 30 points and a hit between points 12 and 13, refining spreads all 30 up to point
        // 12. Otherwise 13 points stay and the hit becomes the 14th. The speeds and flight time
        // remain those of the full throw.
        if (refineIfCollision) {
            points = arc.Points(range * float(i) / float(resolution - 1), resolution);
        } else {
            points.resize(i + 1);
            points.push_back(hit->point);
        }
        break;
    }
    return data;
}

}  // namespace Gonflo
