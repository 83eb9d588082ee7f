/*
 * Assembles the padlock from rings, shackle, body and count, jolts it on request, and breaks it
 * into falling pieces once. The rings and the collider sit on the root, while the rest hangs under
 * a child that the jolt can scale alone. DestroyParts cuts the rings and then the root loose, each
 * with a rigid body and a time after which it is destroyed.
 */
#include "gameplay/locks/lock_in_game.h"

#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/tween/animator.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout_check.h"
#include "gameplay/obstacles/piece_art.h"
#include "startup/config/constants.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr const char* BounceClip = "Bounce";
constexpr float OpenDrop = 0.35f;
constexpr float DebrisSeconds = 5;

Object& AddRing(Object& root, float side) {
    // The side is -1 or 1, which puts the rings at x = -1.09 and 1.09, just past the ends of the
    // body.
    const Vec2 at(side * (LockInGame::BodySize.x / 2 + 0.04f), 0);
    return PieceArt::AddSprite(root, "locks/ring", Vec2(0.56f), at, PieceArt::LockOrder - 1).object;
}

Rigidbody2D& LetFall(Object& piece) {
    // Without a parent, the piece no longer moves with the rope or the room.
    piece.SetParent(nullptr);
    auto& body = piece.Add<Rigidbody2D>();
    body.SetGravityScale(-1);
    CallAfter(piece, DebrisSeconds, [&piece] { piece.Destroy(); });
    return body;
}

}  // namespace

LockInGame& LockInGame::Build(Object& root) {
    root.tag = Tags::Padlock;
    auto& padlock = root.Add<LockInGame>();
    // Round ends, so that no balloon comes to rest against a corner.
    root.Add<CapsuleCollider2D>(BodySize).SetMaterial({.friction = 0});
    padlock.torusHalf1 = AddRing(root, -1);
    padlock.torusHalf2 = AddRing(root, 1);

    Object& look = root.AddChild("Look");
    look.transform.SetLocalPosition({0, 0, PieceArt::FrontZ});
    // What the canvas shows over a room keeps clear of its padlock, the count on it above all.
    look.Add<LaidOutFace>().what = "the padlock";
    PieceArt::AddSprite(look, "locks/shackle", {1.45f, 1.3f}, {0, 1.12f}, PieceArt::LockOrder).castShadows = true;
    padlock.body = look.AddChild("Body");
    padlock.metalRenderer =
        PieceArt::AddSprite(*padlock.body, LockMaterial::Gold.padlock, BodySize * 1.06f, {}, PieceArt::LockOrder + 1);
    padlock.metalRenderer->castShadows = true;
    padlock.text = PieceArt::AddNumber(*padlock.body, {1.8f, 1.05f}, LockMaterial::Gold.textOutline, {0, 0.07f});
    padlock.particle = PieceArt::AddSparkles(look);

    padlock.bounce = root.Add<Animator>();
    padlock.bounce->defaultClip = BounceClip;
    const auto jolt = [&look](float t) {
        // One and a half waves that die out, zero at both ends, so the look returns to its own
        // scale. At t = 1/6 the swing is 0.83: about 1.13 wide and 0.9 high.
        const float swing = std::sin(t * 3 * Pi) * (1 - t);
        look.transform.SetLocalScale({1 + 0.16f * swing, 1 - 0.12f * swing, 1});
    };
    padlock.bounce->Add(BounceClip, {.seconds = 0.35f, .pose = jolt});
    return padlock;
}

void LockInGame::Bounce() {
    bounce->Play(BounceClip);
}

void LockInGame::DestroyParts() {
    // A second call would add more bodies and timers to pieces already loose.
    if (std::exchange(opened, true)) return;
    particle->SetActive(true);
    LetFall(*torusHalf1).SetVelocity({-1, -5});
    LetFall(*torusHalf2).SetVelocity({1, -5});

    Random& random = Random::Shared();
    // The root goes after the rings, which would otherwise still hang on it and tumble along. Its
    // timer also destroys this component.
    rigidbody = LetFall(object);
    rigidbody->SetAngularVelocity(random.Range(-180.f, 180.f));
    // Only the body, with its count, slides down; the shackle stays, so the lock looks open. The
    // impulse waits until the slide has ended.
    Tweens::LocalMoveY(body->transform, -OpenDrop, 0.25f).SetEase(Ease::OutBounce).OnComplete(*this, [this] {
        rigidbody->AddImpulse({0, -5});
    });
    // This reseeds the shared generator, so the tilt below and later draws from it follow from the
    // scene time: 12.5 s gives the seed 12500. The spin above was drawn before.
    random.Seed(TruncateToInt(Time::SinceSceneLoad() * 1000));
    Tweens::Rotate(transform, {0, 0, random.Range(-20, 20)}, 0.5f);
}

void LockInGame::UpdateMaterial(const LockMaterial& material) {
    metalRenderer->sprite = Sprite(material.padlock);
    text->SetStyle(text->Style().OutlinedIn(material.textOutline));
}

}  // namespace Gonflo
