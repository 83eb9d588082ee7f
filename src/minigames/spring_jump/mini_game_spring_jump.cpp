/*
 * Runs a climb in which the balloon bounces off the ledge beneath it while a drag steers it
 * sideways. The finger only moves an unseen marker; the velocity that chases it is worked out in
 * the fixed step. Each step first lifts the camera, then tests for a fall against its new height,
 * then steers, and bounces last. Steering writes the sideways speed and a bounce the upward one,
 * so neither undoes the other.
 */
#include "minigames/spring_jump/mini_game_spring_jump.h"

#include "engine/input/gestures.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "framework/haptics/haptic_helper.h"
#include "gameplay/obstacles/piece_art.h"
#include "gameplay/rooms/piece_fields.h"
#include "gameplay/rooms/piece_kinds.h"
#include "minigames/stacking/climb_pieces.h"
#include "minigames/stacking/drag_marker.h"
#include "minigames/stacking/platform_fall.h"
#include "theme/palette.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float StackBase = 2;
constexpr float GroundY = -6;
constexpr Vec2 GroundSize{40, 1};
constexpr float PlatformThickness = 0.5f;

/// How far the balloon may be above the camera, and below it.
constexpr float CameraMaxDist = 1;
constexpr float FallDepth = 8;
// Taken in each fixed step, so the camera eases after the balloon.
constexpr float CameraShare = 0.25f;
constexpr float GroundReach = 0.21f;

// The piece's origin is the middle of the pad's top, so the collider and the pictures all hang
// below it.
void BuildPad(Object& piece, const Json& entry) {
    Pieces::AllowFields(entry, {"width", "falls"});
    const Vec2 size(Pieces::Positive(entry, "width", 2.4f), PlatformThickness);
    if (entry.Get("falls", false)) {
        PlatformFall::Build(piece, size);
        return;
    }
    ClimbPieces::AddLedgeCollider(piece, size);
    PieceArt::AddSprite(piece, "minigames/spring_jump/soil", {size.x * 0.86f, 0.75f}, {0, -0.68f},
                        PieceArt::PieceOrder - 1)
        .castShadows = true;
    PieceArt::AddSlab(piece, size, Theme::Tone::Green).transform.SetLocalPosition2D({0, -size.y / 2});
}

}  // namespace

void MiniGameSpringJump::Build() {
    AddPlayer(object, {0, GroundY + 0.5f}, Theme::Palette::Orange);
    bubbleInfoPosition = {-1.8f, -2.6f};
    marker = object.AddChild("Marker").Add<DragMarker>();
    // Half the scale is the balloon's radius, as its collider has a radius of 0.5 before scaling.
    marker->sideMargin = playerBalloon->Scale() / 2;

    Object& ground = object.AddChild("Floor");
    ground.transform.SetLocalPosition2D({0, GroundY});
    ClimbPieces::AddLedgeCollider(ground, GroundSize);
    ClimbPieces::AddGround(object, GroundY, Theme::Palette::Green);
    ClimbPieces::AddScenery(
        object,
        {.art = "effects/cloud", .width = 6, .bottom = 0, .spacing = 7, .spread = 9, .depth = 14, .alpha = 0.55f});

    pieceKinds.emplace("pad", BuildPad);
    BuildLevel({.base = {0, StackBase}});
}

void MiniGameSpringJump::OnStart() {
    ClimbingGame::OnStart();
    // The balloon is built kinematic, so gravity has no hold on it until here.
    playerBalloon->body->SetType(BodyType::Dynamic);
    playerBalloon->body->SetGravityScale(GravityScale);
}

void MiniGameSpringJump::OnFingerDown(const Gesture& gesture) {
    marker->Drag({gesture.deltaPosition.x / PixelsPerUnit(), 0});
}

void MiniGameSpringJump::Step() {
    const float wanted = playerBalloon->Position().y - CameraMaxDist;
    // The camera goes up but not back down, which is what lets a falling balloon drop out of
    // reach. With the camera at 10 and the balloon at 13, the wanted height is 12 and this step
    // moves it to 10.5.
    if (wanted > Rig().Position().y) MoveRig({0, wanted, 0}, CameraShare);
    if (LosesByFalling(FallDepth)) return;
    Steer();
    BounceOffGround();
}

void MiniGameSpringJump::Steer() {
    Rigidbody2D& body = *playerBalloon->body;
    // Level with the balloon, so that only what is beside it can be in the way.
    marker->transform.SetPosition2D({marker->transform.Position().x, body.Position().y});
    // The vertical speed is kept, or steering would cancel gravity and the bounce.
    body.SetVelocity({marker->VelocityFor(body).x, body.Velocity().y});
    marker->Recover(body);
}

void MiniGameSpringJump::BounceOffGround() {
    const Collider2D* ground = playerBalloon->GroundWithin(GroundReach);
    // Nothing is found while the balloon rises, so it passes up through a ledge without bouncing
    // on it.
    if (!ground) return;
    // A falling platform bears a single bounce, as hiding it turns its collider off.
    if (auto* ghost = ground->object.GetInParents<PlatformFall>()) ghost->Hide();
    playerBalloon->Jump(BounceSpeed);
    HapticHelper::LightImpact();
}

void MiniGameSpringJump::OnRevived() {
    ClearTheWay();
    // Marker and balloon start at the same spot, so steering has no sideways way to make up at
    // first.
    marker->transform.SetPosition2D({0, Rig().Position().y});
    playerBalloon->ShowAt(marker->transform.Position2D());
    // Set after ShowAt, which makes the body dynamic again; the balloon comes back already rising.
    playerBalloon->body->SetVelocity({0, BounceSpeed});
}

}  // namespace Gonflo
