/*
 * Keeps a point on the screen for the finger to drag, and works out the velocity that takes a
 * round body to it in one fixed step. Walls cut that way short and pull the point back, so it does
 * not run ahead of a blocked body.
 */
#include "minigames/stacking/drag_marker.h"

#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "startup/config/constants.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float EdgeShare = 0.1f;
/// Keeps the body pressed against the wall, so that it slides along.
constexpr float IntoWall = 0.1f;

}  // namespace

// The height is limited in pixels and the sides in world units. On a screen 2000 pixels high the
// point stays between 200 and 1800.
void DragMarker::Drag(Vec2 offset) {
    const Camera& camera = *Camera::Main();
    const Vec2 screen = camera.PixelSize();
    const Vec2 margin(0, EdgeShare * screen.y);
    const Vec2 wanted = camera.WorldToScreenPoint(Vec3(transform.Position2D() + offset, 0));
    Vec2 place = camera.ScreenToPlane(glm::clamp(wanted, margin, screen - margin));
    const float left = camera.ScreenToPlane({0, 0}).x + sideMargin;
    const float right = camera.ScreenToPlane(screen).x - sideMargin;
    // On a screen too narrow for both margins the sides are left at the screen's edges, as the
    // limits would be crossed.
    if (left < right) place.x = Clamp(place.x, left, right);
    transform.SetPosition2D(place);
}

Vec2 DragMarker::VelocityFor(const Rigidbody2D& chaser) {
    Vec2 way = transform.Position2D() - chaser.Position();
    const Vec2 direction = Normalized(way);
    // The body is already there, and there is no direction to sweep in.
    if (direction == Vec2()) return {};

    // Holds for a collider with a radius of 0.5 before scaling.
    const float radius = chaser.transform.LocalScale().x / 2;
    for (const Hit2D& hit : Physics2D::CircleCastAll(chaser.Position(), radius, direction, glm::length(way),
                                                     {LayerMask::Of(LayersInt::WALL)})) {
        // Neither a platform that lets it through nor a wall that it is leaving is in the way.
        if (hit.collider->OneWay() || glm::dot(hit.normal, direction) > 0) continue;
        // A wall met after 0.3 leaves a way of 0.4.
        way = direction * (hit.distance + IntoWall);
        transform.SetPosition2D(chaser.Position() + way);
        break;
    }
    // Must be worked out anew each fixed step, as a velocity kept longer would overshoot. A way of
    // 0.5 in a step of 0.02 s gives 25 units a second.
    return way / Time::FixedDelta();
}

void DragMarker::Recover(Rigidbody2D& chaser) {
    if (Camera::Main()->WorldToScreenPoint(chaser.transform.Position()).y >= 0) return;
    // Only the sideways place is reset; both keep their heights.
    for (Transform* lost : {&chaser.transform, &transform}) lost->SetPosition2D({0, lost->Position().y});
}

}  // namespace Gonflo
