/*
 * Builds a rope link as a physics body with a capsule and a sprite, then at start scales its mass
 * and holds it kinematic until its room is activated.
 */
#include "gameplay/locks/ropes/rope_part.h"

#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody_2d.h"
#include "gameplay/flow/room/level.h"
#include "gameplay/obstacles/piece_art.h"
#include "startup/config/ab_test_handler.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float Thickness = 0.34f;
constexpr float Mass = 1;
// Negative, so links are drawn against the world's gravity.
constexpr float GravityScale = -0.4f;
constexpr float Damping = 1.5f;

}  // namespace

RopePart& RopePart::Build(Object& root, Vec2 from, Vec2 to) {
    const float length = glm::distance(from, to);
    // Centred and turned so that local x runs along the link; the hinges rely on this, with
    // anchors at plus or minus half the length.
    root.transform.SetLocalPosition2D((from + to) / 2.f);
    root.transform.SetLocalAngle(HeadingOf(to - from));

    auto& part = root.Add<RopePart>();
    part.rb = root.Add<Rigidbody2D>();
    part.rb->SetMass(Mass);
    part.rb->SetGravityScale(GravityScale);
    part.rb->SetLinearDamping(Damping);
    part.rb->SetAngularDamping(Damping);
    // The extra thickness puts the centres of the round ends on the two end points: a link 1 long
    // is 1.34 wide, with ends of radius 0.17.
    root.Add<CapsuleCollider2D>(Vec2(length + Thickness, Thickness)).SetMaterial({.friction = 0});
    part.renderer = PieceArt::AddSprite(root, LockMaterial::Gold.rope, {length * 4 / 3, Thickness * 1.12f});
    part.renderer->castShadows = true;
    return part;
}

void RopePart::Start() {
    rb->SetMass(rb->Mass() * ABTestHandlerSO::Instance().rope.RopeMassFactor);

    // A rope hangs still until its room is in play: a live chain is the dearest thing to simulate.
    Level* room = object.GetInParents<Level>();
    // With no room above it, or one already activated, the link keeps its body type, as there is
    // no activation to wait for.
    if (!room || room->activated) return;
    rb->SetType(BodyType::Kinematic);
    room->OnLevelActivated.Subscribe(*this, [this] { rb->SetType(BodyType::Dynamic); });
}

void RopePart::UpdateMaterial(const LockMaterial& material) {
    renderer->sprite = Sprite(material.rope);
}

}  // namespace Gonflo
