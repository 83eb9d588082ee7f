/*
 * Moves PathObjects along a curve by setting their velocity in each physics step. InitPath samples
 * the curve and puts the active objects on it; after that, FixedUpdate calls Steer, which finds
 * the nearest point of the curve afresh, so a shoved body finds its own way back. The speed
 * belongs to the path, and its sign is the direction for all it steers.
 */
#include "gameplay/obstacles/path.h"

#include "engine/physics/rigidbody_2d.h"
#include "gameplay/obstacles/path_object.h"
#include "geometry/curves/bezier_curve.h"

using namespace Engine;

namespace Gonflo {
namespace {

/// An object aims this far along the curve.
constexpr float LookAhead = 0.5f;
/// It turns round this near to an open end.
constexpr float EndMargin = 0.1f;

std::optional<BezierPos> Closest(BezierCurve& curve, const PathObject& steered) {
    return curve.GetClosestBezierPoint({steered.rigidbody->Position(), 0}, true);
}

}  // namespace

void PathBase::Awake() {
    if (!bezierCurve) bezierCurve = object.Get<BezierCurve>();
    InitPath();
}

void PathBase::InitPath() {
    if (!bezierCurve) return;
    bezierCurve->Init(true);
    for (PathObject* steered : Objects()) {
        if (!steered) continue;
        // Done for inactive objects too, since they may be started after this has run.
        steered->rigidbody->SetGravityScale(0);
        const auto closest = steered->active ? Closest(*bezierCurve, *steered) : std::nullopt;
        if (!closest) continue;
        steered->transform.SetPosition(closest->globalPosition);
        steered->distanceOnCurve = closest->totalDistance;
    }
}

void PathBase::Steer(PathObject& steered) {
    const auto closest = Closest(*bezierCurve, steered);
    if (!closest) return;
    steered.distanceOnCurve = closest->totalDistance;

    const float length = bezierCurve->totalCurveLength;
    const float ahead = steered.distanceOnCurve + Sign(speed) * LookAhead;
    const auto target = bezierCurve->GetBezierPointFastLerpAt(
        bezierCurve->loop ? Repeat(ahead, length) : Clamp(ahead, 0, length), true);
    if (!target) return;

    Rigidbody2D& body = *steered.rigidbody;
    // A target 0.5 away gives exactly the set speed: 0.5 * 2 / 0.5 = 2. The sign of the speed is
    // already in `ahead`.
    const Vec2 wanted = (Vec2(target->globalPosition) - body.Position()) * std::abs(speed) / LookAhead;
    // At 60 steps a second this closes half the gap to the wanted velocity in each step, so a
    // knock fades instead of vanishing at once.
    body.SetVelocity(Lerp(body.Velocity(), wanted, Time::FixedDelta() * 0.5f * 60));

    // The clamped target makes a body slow down towards an open end, so it turns within a margin
    // instead of waiting to arrive. After the turn the distance is measured to the other end, so
    // at 9.95 of 10 it goes from 0.05 to 9.95 and does not flip straight back.
    const float toEnd = speed > 0 ? length - steered.distanceOnCurve : steered.distanceOnCurve;
    if (!bezierCurve->loop && toEnd < EndMargin) speed = -speed;
}

void Path::FixedUpdate() {
    if (!bezierCurve) return;
    std::erase_if(pathObjects, [](const PathObject* listed) { return !listed; });
    for (auto steered = pathObjects.rbegin(); steered != pathObjects.rend() && (*steered)->active; ++steered)
        Steer(**steered);
}

void Path2::FixedUpdate() {
    if (!bezierCurve || !pathObject || !pathObject->active) return;
    const Vec3 position = pathObject->transform.Position();
    // lastPos is replaced in every step, so this measures one step, not the way since the timer
    // began. At speed 2 and 60 steps a second a free body moves about 0.033, well over the 0.01
    // limit.
    if (glm::distance(std::exchange(lastPos, position), position) > minDistanceCheck) {
        resetTimeStart = -1;
    } else if (resetTimeStart < 0) {
        resetTimeStart = Time::Now();
    } else if (Time::Now() - resetTimeStart >= resetTimer) {
        speed = -speed;
        // Gives the new direction a full resetTimer before it can turn again.
        resetTimeStart = -1;
    }
    Steer(*pathObject);
}

}  // namespace Gonflo
