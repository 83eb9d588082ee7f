/*
 * Moves a pooled ball between two states: waiting, with a kinematic body and its collider off, and
 * flying, with a dynamic body and its collider on. `Launch` starts the flight and `OnDespawned`
 * restores the waiting state for the next spawn. In flight the game calls `GiveUpIfStuck`, and
 * hits on pegs go back to the game.
 */
#include "minigames/peg_bounce/balloon_peg_bounce.h"

#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/tween/tweens.h"
#include "framework/audio/sound_manager.h"
#include "framework/haptics/haptic_helper.h"
#include "gameplay/balloons/qz_pool_manager.h"
#include "minigames/base/ball_look.h"
#include "minigames/peg_bounce/mini_game_peg_bounce.h"
#include "startup/config/constants.h"
#include "theme/materials.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float PegVolume = 0.25f;
constexpr float WallVolume = 0.2f;
constexpr float SlowestStep = 0.1f;
constexpr float LongestStuck = 5;

}  // namespace

BalloonPegBounce& BalloonPegBounce::Build(Object& root) {
    root.SetLayer(LayersInt::BALLOON);
    auto& ball = root.Add<BalloonPegBounce>();
    ball.body = root.Add<Rigidbody2D>(BodyType::Kinematic);
    ball.body->SetGravityScale(GravityScale);
    ball.body->SetAngularDamping(0);
    ball.collider = root.Add<CircleCollider2D>();
    ball.collider->SetMaterial({.friction = 0, .bounciness = Bounciness});
    ball.collider->SetEnabled(false);
    BallLook::Build(root, Theme::Materials::Outlined(Color::White)).AddTrail(Diameter);
    return ball;
}

BalloonPegBounce& BalloonPegBounce::Spawn(MiniGamePegBounce& game, Vec2 position) {
    BalloonPegBounce& ball = QZPoolManager::Instance().Spawn(
        PooledTemplate<BalloonPegBounce>{std::string(QZPoolManager::BalloonPegBouncePool), Build}, Vec3(position, 0),
        Diameter);
    // Set at each spawn, since a pooled ball may have served another game before.
    ball.game = game;
    return ball;
}

void BalloonPegBounce::OnDespawned() {
    Tweens::Kill(transform);
    collider->SetEnabled(false);
    body->SetType(BodyType::Kinematic);
    body->Stop();
}

void BalloonPegBounce::Launch(Vec2 velocity) {
    // The reload may still be scaling the ball. That tween must end here, or it would go on
    // resizing the ball in flight.
    Tweens::Kill(transform, true);
    body->SetType(BodyType::Dynamic);
    body->SetVelocity(velocity);
    collider->SetEnabled(true);
    // Both values may be left over from an earlier flight of this pooled ball.
    lastPos = body->Position();
    stuckTimer = 0;
}

void BalloonPegBounce::GiveUpIfStuck() {
    const float step = glm::distance(body->Position(), std::exchange(lastPos, body->Position()));
    // Adds up unbroken slow time: one step of 0.1 or more sets it back to zero, so a ball goes
    // back after more than five seconds without such a step.
    stuckTimer = step < SlowestStep ? stuckTimer + Time::FixedDelta() : 0;
    if (stuckTimer > LongestStuck) ReturnToPool();
}

void BalloonPegBounce::OnCollisionEnter(const Contact2D& contact) {
    // The sound plays at the ball, so it does not depend on whether the hit popped the peg.
    if (Balloon* peg = Balloon::Of(contact.other)) {
        game->OnPegHit(*peg);
        SoundManager::PlayFX(SoundFX::SOUND_JUMP, transform.Position(), PegVolume);
    } else if (contact.other.object.Layer() == LayersInt::WALL) {
        HapticHelper::Selection();
        SoundManager::PlayFX(SoundFX::SOUND_IMPACT, transform.Position(), WallVolume);
    }
}

}  // namespace Gonflo
