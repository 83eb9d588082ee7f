/*
 * Makes a balloon that can be steered, bounced, hidden and popped by hazards. The root carries the
 * body and the collider, and a child carries the looks, so the wobble does not change what the
 * balloon touches. It starts out kinematic, and a game makes it dynamic when play begins. Contacts
 * go up to the ClimbingGame among its parents, which decides what a hit means.
 */
#include "minigames/stacking/player_balloon.h"

#include "engine/physics/colliders.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/render.h"
#include "engine/tween/animator.h"
#include "framework/audio/sound_fx.h"
#include "framework/audio/sound_manager.h"
#include "framework/haptics/haptic_helper.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/effects/pop_effects.h"
#include "gameplay/obstacles/piece_art.h"
#include "minigames/stacking/climbing_game.h"
#include "startup/config/constants.h"
#include "theme/materials.h"

using namespace Engine;

namespace Gonflo {
namespace {

/// Narrower than the balloon, so that a wall beside it is not taken for ground.
constexpr float FootRadius = 0.4f;
constexpr float RestingSpeed = 0.01f;
constexpr float JumpVolume = 0.25f;
constexpr float SplatAlpha = 0.75f;
constexpr float BounceSeconds = 0.45f;
constexpr Vec2 Stretch{-0.26f, 0.32f};

}  // namespace

PlayerBalloon& PlayerBalloon::Build(Object& root, Color color) {
    root.SetLayer(LayersInt::BALLOON);
    auto& balloon = root.Add<PlayerBalloon>();
    balloon.color = color;
    balloon.body = root.Add<Rigidbody2D>(BodyType::Kinematic);
    // Keeps the face upright when the balloon brushes a wall or a ledge.
    balloon.body->SetConstraints({.freezeRotation = true});
    balloon.collider = root.Add<CircleCollider2D>(0.5f);
    balloon.collider->SetMaterial({.friction = 0});

    Object& skin = root.AddChild("Skin");
    skin.Add<MeshRenderer>(Primitives::Sphere(), Theme::Materials::Glossy(color));
    PieceArt::AddSprite(skin, "minigames/stacking/face", Vec2(0.8f)).transform.SetLocalPosition({0, -0.04f, -0.52f});
    // Two full swings that die away, narrow and tall first. At t = 0.125 the skin is about 0.8
    // wide and 1.25 high; at 0 and at 1 it has its normal shape.
    const auto wobble = [&shape = skin.transform](float t) {
        shape.SetLocalScale(Vec3(1.f + Stretch * (std::sin(4 * Pi * t) * (1 - t) * (1 - t)), 1));
    };
    balloon.bounce = skin.Add<Animator>().Add(BalloonClips::SpawnBounce, {.seconds = BounceSeconds, .pose = wobble});
    return balloon;
}

Collider2D* PlayerBalloon::GroundWithin(float distance) const {
    // A balloon on its way up has no ground, even while it passes through a one-way ledge.
    if (body->Velocity().y > RestingSpeed) return nullptr;
    const auto hit =
        Physics2D::CircleCast(Position(), FootRadius * Scale(), {0, -1}, distance, {LayerMask::Of(LayersInt::WALL)});
    // Compares the object's origin, which for a ledge is the middle of its top, with the balloon's
    // centre. A ledge whose top is still above the centre is not ground.
    return hit && hit->collider->transform.Position().y < Position().y ? hit->collider : nullptr;
}

void PlayerBalloon::Bounce() const {
    bounce->Play(BalloonClips::SpawnBounce);
}

void PlayerBalloon::Spring() const {
    Bounce();
    SoundManager::PlayFX(SoundFX::SOUND_JUMP, transform.Position(), JumpVolume);
}

// Replaces the vertical speed instead of adding to it, so a jump is equally strong after a short
// fall and a long one.
void PlayerBalloon::Jump(float speed) const {
    body->SetVelocity({body->Velocity().x, speed});
    Spring();
}

void PlayerBalloon::Splat() const {
    HapticHelper::HeavyImpact();
    PopEffects::Splatter(Position(), Scale(), color.WithAlpha(SplatAlpha));
}

// Stops the body before it is switched off, so that no old speed is left when ShowAt brings it
// back.
void PlayerBalloon::Hide() const {
    body->Stop();
    body->SetType(BodyType::Kinematic);
    object.SetActive(false);
}

void PlayerBalloon::ShowAt(Vec2 position) const {
    transform.SetPosition2D(position);
    body->SetType(BodyType::Dynamic);
    object.SetActive(true);
}

void PlayerBalloon::OnCollisionEnter(const Contact2D& contact) {
    ClimbingGame* game = object.GetInParents<ClimbingGame>();
    // Contacts with anything but a hazard, outside a climbing game, or when the game is not being
    // played, change nothing.
    if (contact.other.object.Layer() != LayersInt::ENEMY || !game || !game->IsPlaying()) return;
    Splat();
    game->OnHazardHit();
}

void PlayerBalloon::OnTriggerEnter(const Contact2D& contact) {
    // Meeting another balloon is passed to the listeners; other triggers are treated like solid
    // contacts, so a hazard pops the balloon either way.
    if (auto* other = contact.other.object.Get<PlayerBalloon>())
        metBalloon.Raise(*other);
    else
        OnCollisionEnter(contact);
}

}  // namespace Gonflo
