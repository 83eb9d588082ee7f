/*
 * Turns a finger drag into a force on the body. While the finger is down, Update calls Pull, which
 * stores the force and draws both lines; on lifting, the stored force is applied once.
 */
#include "minigames/trajectory/traj_fling.h"

#include "engine/input/input.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/flat/line_renderer.h"
#include "minigames/trajectory/traj_player.h"

using namespace Engine;

namespace Gonflo {
namespace {

/// Keeps the pull line out from under the finger.
constexpr Vec2 FingerOffset{0, 0.9f};
constexpr float LongestPull = 3;
constexpr float ForcePerUnit = 200;
constexpr float LeastForce = 0.1f;
constexpr float PreviewSeconds = 5;

}  // namespace

Traj_Fling& Traj_Fling::Build(Object& root) {
    auto& fling = root.Add<Traj_Fling>();
    fling.body = root.GetOrAdd<Rigidbody2D>();
    fling.arc = root.Add<LineRenderer>();
    fling.castLine = root.AddChild("CastLine").Add<LineRenderer>();
    return fling;
}

void Traj_Fling::Update() {
    const Finger& finger = Input::GetFinger();
    if (finger.isDown) {
        const Vec2 point = Vec2(Ref(Camera::Main())->ScreenToPlane(finger.position)) + FingerOffset;
        if (finger.wentDown) origin = point;
        Pull(point);
    } else if (finger.wentUp && glm::length(launchForce) > LeastForce) {
        // The exchange empties the stored force, so one drag cannot fling twice.
        body->AddForce(std::exchange(launchForce, {}));
    }
    castLine->SetEnabled(finger.isDown);
}

void Traj_Fling::Pull(Vec2 to) {
    // Capped at 3 units, so the force stays within 600: a drag 4 to the left pulls 3 and flings
    // right with 600.
    const Vec2 pull = Normalized(to - origin) * std::min(glm::distance(to, origin), LongestPull);
    launchForce = -pull * ForcePerUnit;
    ShowPoints(*castLine, {origin, origin + pull});

    // The force acts for a single physics step. 600 on mass 2 with a step of 0.02 s gives a speed
    // of 6.
    const Vec2 velocity = launchForce / body->Mass() * Time::FixedDelta();
    // The arc starts inside the body, whose own collider would otherwise end it at the first
    // point.
    ShowPoints(*arc,
               SimulateArc(body->Position(), velocity, Physics2D::Gravity().y, PreviewSeconds, {.ignore = &object}));
}

}  // namespace Gonflo
