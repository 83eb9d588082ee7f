/*
 * Rolls the cannon after the dragged marker, fires its shots and reports the balloon that touches
 * it. In each physics step the game calls `Chase`, which sets a velocity, then `Recover`, which
 * may cancel it, then `MoveWheels`, which turns the wheels by the distance covered. The cannon's
 * root is scaled, so sizes and places given in world units pass through `Local` before they go on
 * its parts.
 */
#include "minigames/splitter/player_cannon.h"

#include "engine/physics/colliders.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "framework/audio/sound_manager.h"
#include "gameplay/obstacles/piece_art.h"
#include "gameplay/rooms/room_layout.h"
#include "minigames/splitter/cannon_ball_splitter.h"
#include "minigames/splitter/mini_game_splitter.h"
#include "minigames/stacking/drag_marker.h"
#include "startup/config/constants.h"

using namespace Engine;

namespace Gonflo {
namespace {

// Heights above the floor, in world units.
constexpr float BarrelHeight = 0.9f;
constexpr float WheelHeight = 0.3f;
constexpr float MuzzleHeight = 1.4f;

constexpr float WheelRadius = 0.3f;
constexpr float WheelX = 0.4f;
constexpr Vec2 BarrelSize{1.1f, 1.5f};
constexpr float ShotVolume = 0.25f;
constexpr Vec3 Recoil{0.1f, -0.12f, 0};
// Shorter than the 0.15 seconds between shots, so one recoil is over before the next begins.
constexpr float RecoilSeconds = 0.12f;

/// From world units about the origin to the cannon's own.
constexpr Vec2 Local(Vec2 world) {
    return world / PlayerCannon::Scale;
}
constexpr Vec2 AboveFloor(float x, float height) {
    // The root stands at `RestHeight`, so that is taken off first. A part given a height of 0.9
    // ends up 0.9 above the floor.
    return Local({x, height - PlayerCannon::RestHeight});
}

}  // namespace

PlayerCannon& PlayerCannon::Build(Object& root, MiniGameSplitter& game) {
    root.SetLayer(LayersInt::PLAYER);
    root.transform.SetLocalPosition2D({0, RoomLayout::FloorY + RestHeight});
    root.transform.SetLocalScale(Scale);

    auto& cannon = root.Add<PlayerCannon>();
    cannon.miniGameSplitter = game;
    // It waits, kinematic, for play to start; then nothing but its own velocity moves it.
    cannon.body = root.Add<Rigidbody2D>();
    cannon.body->SetType(BodyType::Kinematic);
    cannon.body->SetGravityScale(0);
    cannon.body->SetConstraints({.freezeRotation = true});
    // `HitTop` and `HitBottom` are the ends of the capsule's core, so its height has a radius
    // added at either end. `Clearance` measures against the same shape, and the two must change
    // together.
    auto& hit = root.Add<CapsuleCollider2D>(Local({2 * HitRadius, HitTop - HitBottom + 2 * HitRadius}));
    hit.SetOffset(Local({0, (HitTop + HitBottom) / 2}));
    hit.SetTrigger(true);

    auto& barrel =
        PieceArt::AddSprite(root, "minigames/splitter/cannon", Local(BarrelSize), AboveFloor(0, BarrelHeight));
    barrel.castShadows = true;
    cannon.barrel = barrel.object;
    for (const float x : {-WheelX, WheelX})
        cannon.wheels.emplace_back(PieceArt::AddSprite(root, "minigames/splitter/wheel", Local(Vec2(2 * WheelRadius)),
                                                       AboveFloor(x, WheelHeight), PieceArt::PieceOrder + 1)
                                       .object);
    cannon.savedX = root.transform.LocalPosition().x;
    return cannon;
}

float PlayerCannon::Clearance(Vec2 cannon, Vec2 centre, float radius) {
    // The point of the capsule's core nearest to the circle. Taking both radii from the distance
    // leaves the gap: 0 when they touch, negative when they overlap.
    const Vec2 nearest{cannon.x, Clamp(centre.y, cannon.y + HitBottom, cannon.y + HitTop)};
    return glm::distance(centre, nearest) - radius - HitRadius;
}

void PlayerCannon::SetFree(bool free) {
    body->Stop();
    body->SetType(free ? BodyType::Dynamic : BodyType::Kinematic);
}

void PlayerCannon::Chase(DragMarker& marker) {
    const Vec2 at = body->Position();
    float dx = marker.transform.Position2D().x - at.x;
    if (dx != 0) {
        const Vec2 way{Sign(dx), 0};
        // The cast is a circle as wide as the root's scale, and not the capsule that balloons hit.
        const float radius = transform.LocalScale().x / 2;
        for (const Hit2D& hit :
             Physics2D::CircleCastAll(at, radius, way, std::abs(dx), {LayerMask::Of(LayersInt::WALL)})) {
            // A wall that it leaves is no obstacle.
            if (glm::dot(hit.normal, way) > 0) continue;
            // One that it already leans on holds it where it is: each push would otherwise take it further in.
            const float reach = hit.distance > 0 ? hit.distance + IntoWall : 0;
            dx = way.x * reach;
            // The marker is pulled back to where the cannon can go. If it stayed 3 units beyond
            // the wall, the finger would have to drag those 3 back before the cannon moved again.
            marker.transform.SetPosition2D({at.x + dx, at.y});
            break;
        }
    }
    // The speed that covers the whole distance in one physics step: 0.1 units in a step of 0.02
    // seconds makes 5 a second.
    body->SetVelocity({dx / Time::FixedDelta(), 0});
}

void PlayerCannon::Recover(DragMarker& marker) {
    if (Camera::Main()->WorldToScreenPoint(transform.Position()).y >= 0) return;
    // Back on the floor, where the player can see it and its shots can leave the room.
    body->Stop();
    transform.SetLocalPosition2D({0, RoomLayout::FloorY + RestHeight});
    // The marker comes along, or the next `Chase` would take the cannon straight back to where it
    // was lost.
    marker.transform.SetLocalPosition2D({0, marker.transform.LocalPosition().y});
}

void PlayerCannon::MoveWheels() {
    const float x = transform.LocalPosition().x;
    // Rolling without slipping: the angle is the distance over the radius. Moving 0.3 to the right
    // gives -1 radian, about 57 degrees clockwise. The exchange stores the new place while handing
    // over the old one.
    wheelAngle += (std::exchange(savedX, x) - x) / WheelRadius * RadToDeg;
    for (Object* wheel : wheels) wheel->transform.SetLocalAngle(wheelAngle);
}

void PlayerCannon::Stop() {
    body->Stop();
}

void PlayerCannon::SpawnBullet() {
    // The muzzle is in the cannon's own units, and `TransformPoint` brings it back to world units
    // at the cannon's present place.
    CannonBallSplitter::Fire(*miniGameSplitter, transform.TransformPoint(Vec3(AboveFloor(0, MuzzleHeight), 0)),
                             {0, BulletSpeed});
    SoundManager::PlayFX(SoundFX::SOUND_FIREWORK_LAUNCH, transform.Position(), ShotVolume);
    Tweens::PunchScale(barrel->transform, Recoil, RecoilSeconds);
}

void PlayerCannon::OnTriggerEnter(const Contact2D& contact) {
    if (Balloon* balloon = Balloon::Of(contact.other)) miniGameSplitter->DoSplitterGameOver(*balloon);
}

}  // namespace Gonflo
