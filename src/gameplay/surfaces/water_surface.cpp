/*
 * Slows what is in the water: balloons by damping, enemies by a speed ratio, and walls or boxes
 * with a body by braking. Damping and ratio are set again on each stay contact and reset on exit,
 * while braking acts on the velocity itself and leaves nothing to undo.
 */
#include "gameplay/surfaces/water_surface.h"

#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/enemies/enemy.h"
#include "startup/config/constants.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float BrakingRate = 6;

void SetDrag(const Collider2D& swimmer, float enemySpeedRatio, float balloonDrag) {
    if (Balloon* balloon = Balloon::Of(swimmer)) balloon->body->SetLinearDamping(balloonDrag);
    if (swimmer.object.Layer() != LayersInt::ENEMY) return;
    if (Enemy* enemy = swimmer.object.GetInParents<Enemy>()) enemy->UpdateSpeedRatio(enemySpeedRatio, 0);
}

}  // namespace

void WaterSurface::OnTriggerStay(const Contact2D& contact) {
    SetDrag(contact.other, enemySpeedRatio, ballDrag);

    const int layer = contact.other.object.Layer();
    Rigidbody2D* body = layer == LayersInt::WALL || layer == LayersInt::BOX ? contact.other.AttachedBody() : nullptr;
    const float speed = body ? glm::length(body->Velocity()) : 0;
    // With steps of 0.02 seconds, each closes 0.12 of the gap: 2.5 drops to 2.26 on its way to
    // 0.5.
    if (speed > 0 && speed > rigidbodySpeed)
        body->SetVelocity(body->Velocity() / speed * Lerp(speed, rigidbodySpeed, Time::FixedDelta() * BrakingRate));
}

void WaterSurface::OnTriggerExit(const Contact2D& contact) {
    SetDrag(contact.other, 1, 0);
}

}  // namespace Gonflo
