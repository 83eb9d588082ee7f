/*
 * Builds a boulder that hangs still as a kinematic body until a balloon touches it, and then hands
 * it to the physics by making it dynamic. Nothing here turns it back.
 */
#include "gameplay/obstacles/rigidbody_activation.h"

#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody_2d.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/flow/room/level.h"
#include "gameplay/obstacles/doors/door.h"
#include "gameplay/obstacles/piece_art.h"
#include "startup/config/constants.h"

using namespace Engine;

namespace Gonflo {
namespace {

/// As much as a balloon of the same size lifts, and half as much again.
constexpr float MassPerRadius = 6;

}  // namespace

RigidbodyActivation& RigidbodyActivation::BuildBoulder(Object& root, float radius) {
    root.SetLayer(LayersInt::BOX);
    auto& body = root.Add<Rigidbody2D>(BodyType::Kinematic);
    // The default radius of 0.9 in BuildBoulder's caller gives a mass of 5.4.
    body.SetMass(MassPerRadius * radius);
    body.SetGravityScale(-1);
    root.Add<CircleCollider2D>(radius);
    root.Add<Door>().rigidbody = body;
    PieceArt::AddSprite(root, "pieces/boulder", Vec2(2.1f * radius)).castShadows = true;
    return root.Add<RigidbodyActivation>();
}

void RigidbodyActivation::OnCollisionEnter(const Contact2D& contact) {
    const Level* room = object.GetInParents<Level>();
    const Balloon* balloon = Balloon::Of(contact.other);
    // A boulder outside any Level counts as being in an active room; inside one, touches before
    // the room is activated are ignored, so it cannot come loose early.
    if (!activateWithBalloons || (room && !room->activated) || !balloon || balloon->oldBall) return;
    if (auto* body = object.GetInChildren<Rigidbody2D>()) body->SetType(BodyType::Dynamic);
}

}  // namespace Gonflo
