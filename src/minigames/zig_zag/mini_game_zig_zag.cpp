/*
 * Flies a balloon up a shaft on a slant that a tap flips, with the balloons it picks up trailing
 * behind as spare lives. `Build` sets up the player, the shaft and the level. `Step` then moves
 * the camera, steers the body towards a velocity scaled by `speedRatio` and leads the snake along.
 * `TakeOff` is the common way into flight, at the start and after a hit, and ramps `speedRatio` up
 * from 0. A hit costs the last spare in the snake, or the game when there is none.
 */
#include "minigames/zig_zag/mini_game_zig_zag.h"

#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "framework/audio/sound_fx.h"
#include "framework/audio/sound_manager.h"
#include "gameplay/obstacles/piece_art.h"
#include "gameplay/rooms/piece_kinds.h"
#include "gameplay/rooms/room_layout.h"
#include "minigames/stacking/climb_pieces.h"
#include "theme/palette.h"

using namespace Engine;

namespace Gonflo {
namespace {

using enum ZigZagCheckPoint::CHECKPOINT_DIRECTION;

constexpr float CameraLead = 3;
constexpr float CameraOffsetZ = -2;
constexpr float CameraRate = 12;
/// Of the walls, beside the shaft.
constexpr float ShaftMargin = 0.5f;
/// From the camera up to the base of a portion, and down to its top.
constexpr float AwakeAbove = 15;
constexpr float AwakeBelow = 14;

constexpr float RampSeconds = 2;
constexpr float TurnRate = 30;

constexpr Color PlayerColor = Color::Hex(0x3fe0d0);
constexpr float TrailWidth = 0.7f;
constexpr float SpareScale = 0.85f;
// The balloon starts at y = -3, so the ground lies 0.52 below its centre, at -3.52.
constexpr float GroundY = -CameraLead - 0.52f;

// Its collider is a trigger, so the player flies through a spare and picks it up instead of being
// knocked off course.
void BuildSpare(Object& piece, const Json& entry) {
    Pieces::AllowFields(entry, {});
    piece.transform.SetLocalScale(SpareScale);
    PlayerBalloon::Build(piece, Theme::Palette::Yellow).collider->SetTrigger(true);
    PieceArt::AddSprite(piece, "effects/glow", Vec2(2.4f), {}, PieceArt::DecalOrder).color =
        Theme::Palette::Yellow.WithAlpha(0.6f);
}

void BuildCheckPoint(Object& piece, const Json& entry) {
    Pieces::AllowFields(entry, {"direction"});
    const auto direction =
        entry["direction"].OneOf<ZigZagCheckPoint::CHECKPOINT_DIRECTION>({{"right", RIGHT}, {"left", LEFT}});
    piece.Add<ZigZagCheckPoint>().direction = direction;
    PieceArt::AddSprite(piece, "minigames/zig_zag/checkpoint", Vec2(1.5f), {}, PieceArt::DecalOrder).flipX =
        direction == LEFT;
}

}  // namespace

void MiniGameZigZag::Build() {
    AddPlayer(object, {0, -CameraLead}, PlayerColor);
    bubbleInfoPosition = playerBalloon->Position() + Vec2(-0.8f, 0.4f);
    // `Step` sets the whole velocity, so gravity would only pull against it.
    playerBalloon->body->SetGravityScale(0);
    playerBalloon->metBalloon.Subscribe(*this, &MiniGameZigZag::AddLife);
    trail = playerBalloon->object.AddChild("Trail").Add<TrailRenderer>();
    trail->seconds = 0.6f;
    trail->style = {.endWidth = 0, .startColor = PlayerColor.WithAlpha(0.7f), .endColor = PlayerColor.WithAlpha(0)};

    using namespace ClimbPieces;
    // As tall as the climb and centred half of that above the ground, so its lower edge rests on
    // `GroundY`.
    PieceArt::AddShape(object, {2 * HalfWidth, Summit}, {Theme::Palette::Ink.WithAlpha(0.3f)},
                       {0, GroundY + Summit / 2}, RoomLayout::BackdropOrder);
    AddShaft(object, HalfWidth, GroundY - 1, Theme::Palette::Purple, 0);
    AddGround(object, GroundY, Color::Hex(0x3fa889));
    AddScenery(object, {.art = "effects/sparkle",
                        .width = 0.9f,
                        .bottom = -2,
                        .spacing = 1.3f,
                        .spread = 13,
                        .depth = 16,
                        .alpha = 0.6f});

    // Must come before `BuildLevel`, so that the level's pieces can be of these kinds.
    pieceKinds.insert({{"spare", BuildSpare}, {"checkpoint", BuildCheckPoint}});
    BuildLevel({});
}

void MiniGameZigZag::Update() {
    MiniGameLevel::Update();
    trail->style.startWidth = TrailWidth * playerBalloon->Scale();
}

void MiniGameZigZag::FixedUpdate() {
    ClimbingGame::FixedUpdate();
    // The spares see the balloon off.
    if (IsWon()) snake.Follow(playerBalloon->Position());
}

void MiniGameZigZag::OnStart() {
    ClimbingGame::OnStart();
    TakeOff(playerBalloon->Position());
}

// Shows the balloon again if a hit has hidden it, and restarts the snake from the same point so
// that no spare trails along the old path. The previous ramp is killed first, or two tweens would
// write `speedRatio` at once after a quick second hit.
void MiniGameZigZag::TakeOff(Vec2 from) {
    playerBalloon->ShowAt(from);
    playerBalloon->Spring();
    snake.Restart(from);
    speedRatio = 0;
    ramp.Kill();
    // Linear over 2 seconds: after 1 second the ratio is 0.5, and the wanted velocity is 2.5
    // sideways and 5 up.
    ramp = Tweens::Value(*this, 0, 1, RampSeconds, [this](float ratio) { speedRatio = ratio; }).SetEase(Ease::Linear);
}

void MiniGameZigZag::OnFingerLanded(const Gesture&) {
    // Only the flag changes here; the next `Step` begins the turn. It starts out false, so an
    // untouched balloon heads left.
    moveRight = !moveRight;
    SoundManager::PlayFX(SoundFX::SOUND_TAC);
}

void MiniGameZigZag::Step() {
    Rigidbody2D& body = *playerBalloon->body;
    // It follows the balloon sideways only as far as the screen is narrower than the shaft, so that the way ahead
    // stays in view after a turn.
    const float halfView = Camera::Main()->PixelSize().x / 2 / PixelsPerUnit();
    // With half a view of 4 units, the camera may sway 5 + 0.5 - 4 = 1.5 either way, which just
    // brings the margin beside a wall to the edge of the screen. With 6 units the result would be
    // negative, and the floor of 0 keeps the camera centred.
    const float sway = std::max(HalfWidth + ShaftMargin - halfView, 0.f);
    MoveRig({Clamp(body.Position().x, -sway, sway), body.Position().y + CameraLead, CameraOffsetZ},
            CameraRate * Time::FixedDelta());
    const Vec2 wanted = FullSpeed * Vec2(moveRight ? 1 : -1, 1) * speedRatio;
    // Blending instead of setting the velocity outright rounds off the corner at each flip.
    body.SetVelocity(Lerp(body.Velocity(), wanted, TurnRate * Time::FixedDelta()));
    snake.Follow(body.Position());
}

// With the camera at 100, a portion is dropped once its top is at 86 or lower, and a sleeping one
// wakes when its base is below 115. One that is already active skips the second test, so it stays
// when the camera drops back to a checkpoint.
bool MiniGameZigZag::IsNeeded(const Portion& portion, float cameraHeight) const {
    return portion.NextPortionPos().y > cameraHeight - AwakeBelow &&
           (portion.object.ActiveSelf() || portion.Height() < cameraHeight + AwakeAbove);
}

// Collider and body go off first, so that the spare cannot be met twice and physics does not
// compete with the snake for its position. It also leaves its portion for the game's own object,
// or it would vanish when that portion is put to sleep.
void MiniGameZigZag::AddLife(PlayerBalloon& balloon) {
    balloon.collider->SetEnabled(false);
    balloon.body->SetEnabled(false);
    balloon.object.SetParent(&object);
    snake.Add(balloon.object);
    playerBalloon->Bounce();
    SoundManager::PlayFX(SoundFX::SOUND_BOUNCE);
}

// With two spares, two hits send the balloon back and the third ends the game.
void MiniGameZigZag::OnHazardHit() {
    if (snake.Length() == 0) return DoGameOver();
    snake.DropLast();
    // Hiding it also drops any other contact of this step, which would cost a second life.
    playerBalloon->Hide();
    OnRevived();
}

// Without a checkpoint the balloon takes off again from where it is, and keeps its direction.
void MiniGameZigZag::OnRevived() {
    ClearTheWay();
    const ZigZagCheckPoint* point = LastCheckPoint();
    if (point) moveRight = point->direction == RIGHT;
    TakeOff(point ? point->transform.Position2D() : playerBalloon->Position());
}

// A portion owns its base but not its top, so a height right on a border belongs to the upper one
// alone.
const ZigZagCheckPoint* MiniGameZigZag::LastCheckPoint() const {
    const float height = playerBalloon->Position().y;
    const auto around = std::ranges::find_if(portions, [height](const Portion* portion) {
        return portion->Height() <= height && height < portion->NextPortionPos().y;
    });
    if (around == portions.end()) return nullptr;

    const auto points = (*around)->object.GetAllInChildren<ZigZagCheckPoint>();
    // Points above the balloon count as infinitely far. At height 20, points at 12, 18 and 23 give
    // 8, 2 and infinity, so 18 wins. If all are above, they tie, and `min_element` returns the
    // first.
    const auto nearest = std::ranges::min_element(points, {}, [height](const ZigZagCheckPoint* point) {
        const float below = height - point->transform.Position().y;
        return below >= 0 ? below : std::numeric_limits<float>::infinity();
    });
    return nearest == points.end() ? nullptr : *nearest;
}

}  // namespace Gonflo
