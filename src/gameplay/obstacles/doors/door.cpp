/*
 * Builds a hinged plank and lets it, or another piece with a body, drop away when its time is
 * over. A won level reaches Fall through the completion event, and Fall can also be called
 * directly. It releases the joint and hands the piece to DropOutOfRoom, which needs no Door and
 * destroys the piece at the end.
 */
#include "gameplay/obstacles/doors/door.h"

#include "engine/physics/colliders.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/tween/tweens.h"
#include "framework/events/game_events.h"
#include "gameplay/flow/room/level.h"
#include "gameplay/obstacles/piece_art.h"
#include "startup/config/constants.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float PlankThickness = 0.45f;
constexpr float PlankMass = 3;
constexpr float PlankDamping = 0.8f;
constexpr float DropSeconds = 5;
constexpr float DroppedScale = 0.75f;

}  // namespace

Door& Door::BuildSpinner(Object& root, float length) {
    root.SetLayer(LayersInt::WALL);
    auto& door = root.Add<Door>();
    door.rigidbody = root.Add<Rigidbody2D>();
    door.rigidbody->SetMass(PlankMass);
    // Without gravity the plank turns only when something pushes it. Fall gives it a pull later.
    door.rigidbody->SetGravityScale(0);
    door.rigidbody->SetAngularDamping(PlankDamping);
    door.joint = root.Add<HingeJoint2D>();
    root.Add<CapsuleCollider2D>(Vec2(length, PlankThickness)).SetMaterial({.friction = 0});
    PieceArt::AddSlab(root, {length, PlankThickness}, PieceArt::ToneOf(Color::Hex(0xd08644)));
    PieceArt::AddSprite(root, "pieces/bolt", Vec2(0.75f), {}, PieceArt::PieceOrder + 3);
    return door;
}

void Door::Awake() {
    Framework::Events().levelCompletedEvent.Listen(*this, &Door::OnLevelCompleted);
}

void Door::Start() {
    const Level* room = object.GetInParents<Level>();
    // With a minimum of 2 the piece is removed on loops 0 and 1. Outside a room there is no count
    // to compare, and it stays.
    if (minimumLevelLoops > 0 && room && room->GetLevelLoops() < minimumLevelLoops) object.Destroy();
}

void Door::OnLevelCompleted(int, bool win, int) {
    if (win) Fall();
}

void Door::Fall() {
    // Clearing the flag makes the fall happen once, though both a win and a direct call may ask
    // for it. A piece whose flag is off from the start stays in place.
    if (!std::exchange(makeObjectFallAtEnd, false)) return;
    // The hinge has to let go first, or it would hold the plank where it is.
    if (joint) joint->SetEnabled(false);
    if (rigidbody) DropOutOfRoom(object, *rigidbody, gravityScale);
}

void DropOutOfRoom(Object& piece, Rigidbody2D& body, float gravityScale) {
    // Or the rising floor would carry it into the next room.
    for (Collider2D* collider : piece.GetAllInChildren<Collider2D>()) collider->SetEnabled(false);
    // A kinematic body would ignore the gravity set next.
    body.SetType(BodyType::Dynamic);
    body.SetGravityScale(gravityScale);
    // The target is relative to the present scale, so a piece at 2 shrinks to 1.5 over the 5
    // seconds before it is destroyed.
    Tweens::Scale(piece.transform, piece.transform.LocalScale() * DroppedScale, DropSeconds)
        .SetEase(Ease::Linear)
        .OnComplete(piece, [&piece] { piece.Destroy(); });
}

}  // namespace Gonflo
