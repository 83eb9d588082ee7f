/*
 * The balloon runs between the walls at a constant sideways speed, and a tap near the ground makes
 * it jump. FixedUpdate restores that speed, while Step moves the camera, tests for a fall and then
 * looks for ground. Taps reach the balloon in two ways: OnFingerDown jumps at once when ground is
 * close, and OnFingerLanded otherwise starts a short timer that Land turns into a jump. Land also
 * records the highest floor reached, which centres the camera.
 */
#include "minigames/floor_jump/mini_game_floor_jump.h"

#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "framework/audio/sound_fx.h"
#include "framework/audio/sound_manager.h"
#include "framework/haptics/haptic_helper.h"
#include "gameplay/obstacles/piece_art.h"
#include "gameplay/rooms/piece_kinds.h"
#include "gameplay/rooms/room_layout.h"
#include "minigames/stacking/climb_pieces.h"
#include "minigames/stacking/platform_fall.h"
#include "theme/palette.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float StackBase = -2.5f;
constexpr float StoreyHeight = 4;
// Floors are 9.4 wide, which takes them 0.2 past HalfWidth on each side and leaves no gap at the
// walls.
constexpr Vec2 FloorSize{2 * MiniGameFloorJump::HalfWidth + 0.4f, 0.42f};
constexpr Color WallColor = Color::Hex(0xf2866b);

/// The camera keeps this far above the balloon, and sways once the balloon is this far to its side.
constexpr float CameraLead = 2;
constexpr float CameraMaxDistX = 3;
constexpr float CameraOffsetZ = -1;
constexpr float CameraRate = 6;
constexpr float AnchorRate = 3;
constexpr float FallDepth = 12;

// Landing needs the ground closer than a tap does, so a tap just before touching down already
// jumps.
constexpr float LandingReach = 0.11f;
constexpr float TapReach = 0.3f;
constexpr float EarlyTapSeconds = 0.25f;
constexpr float LandingVolume = 0.1f;
constexpr float ReviveHeight = 1.5f;

// Both kinds of floor get the marker component, so Land and OnRevived find ghost floors as well.
// The piece's origin is the middle of its top, hence the slab is drawn half its height lower, at
// -0.21.
void BuildFloor(Object& piece, const Json& entry) {
    Pieces::AllowFields(entry, {"ghost"});
    piece.Add<PlatformFloorJump>();
    if (entry.Get("ghost", false)) {
        PlatformFall::Build(piece, FloorSize);
        return;
    }
    ClimbPieces::AddLedgeCollider(piece, FloorSize);
    PieceArt::AddSlab(piece, FloorSize, Theme::Tone::Blue).transform.SetLocalPosition2D({0, -FloorSize.y / 2});
}

}  // namespace

void MiniGameFloorJump::Build() {
    AddPlayer(object, {0, StackBase + 1}, Theme::Palette::Gold);
    levelStart = 0;
    bubbleInfoPosition = {-1.5f, StackBase + 1.2f};
    AddTower();
    pieceKinds.emplace("floor", BuildFloor);
    BuildLevel({.base = {0, StackBase}});
}

void MiniGameFloorJump::AddTower() {
    using namespace ClimbPieces;
    const Vec2 size(FloorSize.x, Summit - StackBase);
    // The centre is chosen so that the lower edge lies 0.5 below StackBase, at -3, whatever the
    // height of the tower.
    PieceArt::AddShape(object, size, {Info().backdrop}, {}, RoomLayout::BackdropOrder)
        .transform.SetLocalPosition({0, StackBase + size.y / 2 - 0.5f, RoomLayout::BackdropZ});
    AddScenery(
        object,
        {.art = "minigames/floor_jump/windows", .width = 7.6f, .bottom = StackBase + 1.9f, .spacing = StoreyHeight});
    AddShaft(object, HalfWidth, StackBase - 1, WallColor, 1);
    AddGround(object, StackBase - FloorSize.y, Theme::Palette::Green);
}

void MiniGameFloorJump::Start() {
    ClimbingGame::Start();
    Rigidbody2D& body = *playerBalloon->body;
    body.SetType(BodyType::Dynamic);
    body.SetGravityScale(GravityScale);
    // Only the sign of this speed matters later, because FixedUpdate keeps the direction and
    // resets the size to SpeedX.
    body.SetVelocity({Random::Shared().Range(0, 2) != 0 ? SpeedX : -SpeedX, 0});
}

// It runs before the first touch too. The walls turn it round.
void MiniGameFloorJump::FixedUpdate() {
    if (!IsWon() && !IsLost()) {
        const Vec2 velocity = playerBalloon->body->Velocity();
        // The vertical part passes through unchanged, so jumps and gravity keep working. After a
        // win or a loss the sideways speed is no longer forced.
        playerBalloon->body->SetVelocity({Sign(velocity.x) * SpeedX, velocity.y});
    }
    ClimbingGame::FixedUpdate();
}

void MiniGameFloorJump::OnFingerLanded(const Gesture&) {
    // A tap higher than TapReach cannot jump yet, so it is remembered for 0.25 seconds.
    if (!playerBalloon->GroundWithin(TapReach)) preFingerDownTimer = EarlyTapSeconds;
}

void MiniGameFloorJump::OnFingerDown(const Gesture&) {
    if (playerBalloon->GroundWithin(TapReach)) Jump();
}

void MiniGameFloorJump::Step() {
    FollowWithCamera();
    // A lost balloon must not land or jump any more, so the rest of the step is skipped.
    if (LosesByFalling(FallDepth)) return;
    preFingerDownTimer -= Time::FixedDelta();
    if (const Collider2D* ground = playerBalloon->GroundWithin(LandingReach)) {
        // Land runs once for each jump, since grounded stays true until Jump clears it. The light
        // haptic repeats on each step with ground in reach.
        if (!grounded) Land(*ground);
        HapticHelper::LightImpact();
    }
}

void MiniGameFloorJump::FollowWithCamera() {
    const Vec2 rig = Rig().Position2D();
    const Vec2 balloon = playerBalloon->Position();
    if (currentFloorPlatform)
        cameraAnchorX =
            Lerp(cameraAnchorX, currentFloorPlatform->transform.Position().x, AnchorRate * Time::FixedDelta());
    const float aside = balloon.x - rig.x;
    // Zero while the balloon is within 3 of the camera, and beyond that only the excess. With the
    // balloon 4 to the right, the clamp gives 3 and the sway is 1.
    const float sway = aside - Clamp(aside, -CameraMaxDistX, CameraMaxDistX);
    // The larger of the two heights is taken, so the camera does not follow a balloon that drops.
    MoveRig({cameraAnchorX + sway, std::max(rig.y, balloon.y + CameraLead), CameraOffsetZ},
            CameraRate * Time::FixedDelta());
}

void MiniGameFloorJump::Land(const Collider2D& ground) {
    grounded = true;
    auto* floor = ground.object.GetInParents<PlatformFloorJump>();
    // Ground without a marker leaves the current floor as it is, and so does a floor no higher
    // than the current one.
    if (floor &&
        (!currentFloorPlatform || floor->transform.Position().y > currentFloorPlatform->transform.Position().y))
        currentFloorPlatform = floor;
    // The early tap turns the landing straight into a jump, without the bounce and the sound.
    if (preFingerDownTimer > 0) return Jump();

    playerBalloon->body->SetVelocity({playerBalloon->body->Velocity().x, 0});
    playerBalloon->Bounce();
    SoundManager::PlayFX(SoundFX::SOUND_IMPACT, playerBalloon->transform.Position(), LandingVolume);
}

void MiniGameFloorJump::Jump() {
    playerBalloon->Jump(JumpForce);
    HapticHelper::MediumImpact();
    // The next contact counts as a new landing, and clearing the timer keeps one early tap from
    // giving two jumps.
    grounded = false;
    preFingerDownTimer = 0;
}

void MiniGameFloorJump::OnRevived() {
    ClearTheWay();
    // Used as it stands only when the tower has no floors: the middle of the shaft at the camera's
    // height.
    Vec2 place(0, Rig().Position().y);
    if (const auto floors = object.GetAllInChildren<PlatformFloorJump>(); !floors.empty()) {
        // The floor nearest to the camera becomes the current one, even if it is lower than the
        // one reached before. The balloon appears 1.5 above the next portion's position, or above
        // the floor itself when that belongs to no portion.
        currentFloorPlatform = std::ranges::min(floors, {}, [](const PlatformFloorJump* floor) {
            return glm::distance(floor->transform.Position2D(), Rig().Position2D());
        });
        const Portion* portion = currentFloorPlatform->object.GetInParents<Portion>();
        place = (portion ? portion->NextPortionPos() : currentFloorPlatform->transform.Position2D()) +
                Vec2(0, ReviveHeight);
    }
    playerBalloon->ShowAt(place);
}

}  // namespace Gonflo
