/*
 * Gives saws, platforms and fans their common body and life. A Build function adds the component,
 * its kinematic body, collider and art; StartObject then makes it active, and Fall ends that when
 * the level is won. Paths steer an object only while `active` is set, so that flag decides who
 * moves the body.
 */
#include "gameplay/obstacles/path_object.h"

#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody_2d.h"
#include "framework/events/game_events.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/obstacles/doors/door.h"
#include "gameplay/obstacles/piece_art.h"
#include "startup/config/constants.h"
#include "startup/config/global_variables.h"

using namespace Engine;

namespace Gonflo {
namespace {

/// Heavy enough to shove a few balloons aside.
constexpr float Mass = 40;
constexpr float FallGravityScale = -2;
constexpr float SawTurnSeconds = 0.9f;

}  // namespace

// Must run before anything uses `rigidbody`, which is empty until then.
void PathObject::AddBody() {
    object.SetLayer(LayersInt::WALL);
    rigidbody = object.Add<Rigidbody2D>(BodyType::Kinematic);
    rigidbody->SetMass(Mass);
    rigidbody->SetGravityScale(0);
    rigidbody->SetConstraints({.freezeRotation = true});
}

PathObject& PathObject::BuildPlatform(Object& root, Vec2 size) {
    auto& platform = root.Add<PathObject>();
    platform.dangerousObject = false;
    platform.AddBody();
    root.Add<CapsuleCollider2D>(size).SetMaterial({.friction = 0});
    PieceArt::AddSlab(root, size, Theme::Tone::Blue);
    PieceArt::AddSprite(root, "pieces/bolt", Vec2(0.7f * std::min(size.x, size.y)), {0, 0.03f},
                        PieceArt::PieceOrder + 3);
    return platform;
}

Saw& Saw::Build(Object& root, float radius) {
    auto& saw = root.Add<Saw>();
    saw.AddBody();
    root.Add<CircleCollider2D>(radius).SetMaterial({.friction = 0});
    // The blade is drawn 2.3 radii across against a collider of 2, so at radius 0.7 it shows 1.61
    // wide and touches at 1.4: the tips reach past what hits.
    SpriteRenderer& blade = PieceArt::AddSprite(root, "pieces/saw", Vec2(2.3f * radius));
    blade.castShadows = true;
    PieceArt::Spin(blade.object, SawTurnSeconds);

    Object& hub = root.AddChild("Hub");
    hub.transform.SetLocalPosition({0, 0, -0.05f});
    hub.transform.SetLocalScale({0.7f * radius, 0.7f * radius, 0.3f});
    hub.Add<MeshRenderer>(Primitives::Sphere(), GlobalVariables::Instance().sawBladeMaterial).castShadows = false;
    return saw;
}

void PathObject::Awake() {
    Framework::Events().levelCompletedEvent.Listen(*this, &PathObject::OnLevelCompleted);
}

void PathObject::StartObject(bool dynamic) {
    active = true;
    // Otherwise the body stays kinematic, as AddBody made it.
    if (dynamic) rigidbody->SetType(BodyType::Dynamic);
}

void PathObject::OnLevelCompleted(int, bool win, int) {
    if (win) Fall();
}

void PathObject::Fall() {
    // The exchange lets it drop only once, and not at all if it was never started. Clearing the
    // flag also stops the path, whose steering would overwrite the velocity of the fall.
    if (std::exchange(active, false)) DropOutOfRoom(object, *rigidbody, FallGravityScale);
}

void PathObject::OnCollisionEnter(const Contact2D& contact) {
    Balloon* balloon = dangerousObject ? Balloon::Of(contact.other) : nullptr;
    // A finished balloon or a steel one survives the touch, and a harmless piece skips the lookup
    // altogether.
    if (balloon && balloon->isInflating && !balloon->IsSteelBalloon) balloon->Explode(true);
}

}  // namespace Gonflo
