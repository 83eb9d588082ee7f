#include "minigames/splitter/player_cannon.h"

#include "engine/physics/colliders.h"
#include "engine/tween/tweens.h"
#include "framework/audio/sound_manager.h"
#include "gameplay/obstacles/piece_art.h"
#include "gameplay/rooms/room_layout.h"
#include "minigames/splitter/cannon_ball_splitter.h"
#include "minigames/splitter/mini_game_splitter.h"
#include "startup/config/constants.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float Height = 0.6f;
constexpr float WheelRadius = 0.3f;
constexpr float WheelX = 0.4f;
constexpr Vec3 BulletPos{0, 0.8f, 0};
constexpr float ShotVolume = 0.25f;
constexpr Vec3 Recoil{0.1f, -0.12f, 0};
constexpr float RecoilSeconds = 0.12f;

}  // namespace

PlayerCannon& PlayerCannon::Build(Object& root, MiniGameSplitter& game) {
    root.SetLayer(LayersInt::PLAYER);
    root.transform.SetLocalPosition2D({0, RoomLayout::FloorY + Height});
    auto& body = root.Add<CapsuleCollider2D>(Vec2(2 * HitRadius, HitTop - HitBottom + 2 * HitRadius));
    body.SetOffset({0, (HitTop + HitBottom) / 2});
    body.SetTrigger(true);

    auto& cannon = root.Add<PlayerCannon>();
    cannon.miniGameSplitter = game;
    auto& barrel = PieceArt::AddSprite(root, "minigames/splitter/cannon", {1.1f, 1.5f}, {0, 0.3f});
    barrel.castShadows = true;
    cannon.barrel = barrel.object;
    for (const float x : {-WheelX, WheelX})
        cannon.wheels.emplace_back(PieceArt::AddSprite(root, "minigames/splitter/wheel", Vec2(2 * WheelRadius),
                                                       {x, WheelRadius - Height}, PieceArt::PieceOrder + 1)
                                       .object);
    return cannon;
}

float PlayerCannon::Clearance(Vec2 cannon, Vec2 centre, float radius) {
    const Vec2 nearest{cannon.x, Clamp(centre.y, cannon.y + HitBottom, cannon.y + HitTop)};
    return glm::distance(centre, nearest) - radius - HitRadius;
}

void PlayerCannon::Roll(float distance) {
    const Vec2 from = transform.LocalPosition();
    const float x = Clamp(from.x + distance, -Reach, Reach);
    transform.SetLocalPosition2D({x, from.y});
    for (Object* wheel : wheels) wheel->transform.SetLocalAngle(-x / WheelRadius * RadToDeg);
}

void PlayerCannon::SpawnBullet() {
    CannonBallSplitter::Fire(*miniGameSplitter, transform.TransformPoint(BulletPos), {0, BulletSpeed});
    SoundManager::PlayFX(SoundFX::SOUND_FIREWORK_LAUNCH, transform.Position(), ShotVolume);
    Tweens::PunchScale(barrel->transform, Recoil, RecoilSeconds);
}

void PlayerCannon::OnTriggerEnter(const Contact2D& contact) {
    if (Balloon* balloon = Balloon::Of(contact.other)) miniGameSplitter->DoSplitterGameOver(*balloon);
}

}  // namespace Gonflo
