/*
 * Samples a ballistic path at fixed time steps and feeds it to a LineRenderer. SimulateArc and
 * ShowPoints are free functions that Traj_Fling shares with Traj_Player.
 */
#include "minigames/trajectory/traj_player.h"

#include "engine/render/flat/line_renderer.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float StepSeconds = 0.1f;
constexpr float CollisionCheckRadius = 0.1f;

}  // namespace

std::vector<Vec2> SimulateArc(Vec2 start, Vec2 velocity, float gravity, float seconds, const QueryFilter& stoppers) {
    // In single precision, where five seconds are fifty steps and not a hair less.
    const int count = TruncateToInt(float(seconds / StepSeconds));
    std::vector<Vec2> points;
    for (int i = 0; i < count; ++i) {
        const float t = StepSeconds * float(i);
        // With velocity (2, 4) and gravity -10, the point at 0.5 s lies (1, 0.75) from the start.
        points.push_back(start + velocity * t + Vec2(0, gravity * t * t / 2));
        // Tested after adding, so the touching point stays as the end of the line.
        if (Physics2D::OverlapCircle(points.back(), CollisionCheckRadius, stoppers)) break;
    }
    return points;
}

void ShowPoints(LineRenderer& line, const std::vector<Vec2>& points) {
    line.useWorldSpace = true;
    line.points.clear();
    for (const Vec2& point : points) line.points.emplace_back(point, 0);
}

void Traj_Player::Awake() {
    if (!lineRenderer) lineRenderer = object.Get<LineRenderer>();
    if (lineRenderer) Clear();
}

void Traj_Player::DrawTrajectory(float duration, float mass, float force, float gravity, LayerMask layerMask) {
    // Takes the force as an impulse, with no time step in it, unlike Traj_Fling. The mass must not
    // be zero.
    const Vec2 velocity = Vec2(transform.Up()) * (force / mass);
    ShowPoints(*lineRenderer, SimulateArc(transform.Position2D(), velocity, gravity, duration, {layerMask}));
}

void Traj_Player::Clear() {
    lineRenderer->points.clear();
}

}  // namespace Gonflo
