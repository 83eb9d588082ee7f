/*
 * Takes a ball of the chain game from its pool and back. Spawn and Paint make it ready, Fly turns
 * it into a moving shot, and its contact with another ball hands it to the running game, which
 * lands it in the chain. Burst ends its life there, and OnDespawned resets it for the next use.
 */
#include "minigames/chain_loop/balloon_chain_loop.h"

#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/render.h"
#include "engine/tween/animator.h"
#include "engine/tween/tweens.h"
#include "framework/audio/sound_manager.h"
#include "framework/haptics/haptic_helper.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/qz_pool_manager.h"
#include "minigames/chain_loop/mini_game_chain_loop.h"
#include "startup/config/constants.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float ContactVolume = 0.25f;
constexpr float BurstScale = 1.5f;
constexpr float BurstSeconds = 0.1f;

}  // namespace

BalloonChainLoop& BalloonChainLoop::Build(Object& root) {
    auto& ball = root.Add<BalloonChainLoop>();
    ball.body = root.Add<Rigidbody2D>(BodyType::Kinematic);
    // Without gravity or friction, and with full bounce, a shot flies straight from wall to wall.
    ball.body->SetGravityScale(0);
    ball.collider = root.Add<CircleCollider2D>(BallChain::Diameter / 2);
    ball.collider->SetMaterial({.friction = 0, .bounciness = 1});

    ball.look = BallLook::Build(root, {}, BallChain::Diameter);
    ball.ChangeAllColliderLayers(LayersInt::BALLOON);
    return ball;
}

BalloonChainLoop& BalloonChainLoop::Spawn(Vec2 position) {
    return QZPoolManager::Instance().Spawn(
        PooledTemplate<BalloonChainLoop>{std::string(QZPoolManager::BalloonChainLoopPool), Build}, Vec3(position, 0));
}

void BalloonChainLoop::OnDespawned() {
    // A tween left running would go on changing the ball in its pool, or in its next use.
    Tweens::Kill(transform);
    Land();
    collider->SetEnabled(true);
    SetChildScale(Vec3(1));
    colorID = -1;
}

void BalloonChainLoop::SetChildScale(Vec3 scale) {
    look.SetChildScale(scale);
}

void BalloonChainLoop::Paint(int color, MaterialPtr material) {
    colorID = color;
    look.UpdateMaterial(std::move(material));
}

void BalloonChainLoop::Fly(Vec2 velocity) {
    // The game calls this in each step of a flight, so the type is set just when it differs.
    if (body->Type() != BodyType::Dynamic) body->SetType(BodyType::Dynamic);
    body->SetVelocity(velocity);
}

Vec2 BalloonChainLoop::Velocity() const {
    return body->Velocity();
}

void BalloonChainLoop::Land() {
    body->SetType(BodyType::Kinematic);
    body->Stop();
}

void BalloonChainLoop::Bounce() {
    if (object.ActiveInTree()) look.bounce->Play(BalloonClips::SpawnBounce);
}

Routine BalloonChainLoop::Burst() {
    // Off before the swelling starts, so that no shot can strike a ball that is about to vanish.
    collider->SetEnabled(false);
    co_await Finished(Tweens::Scale(transform, BurstScale, BurstSeconds).SetEase(Ease::InSine));

    BallExplode(transform, *look.skin);
    ReturnToPool();
}

void BalloonChainLoop::OnCollisionEnter(const Contact2D& contact) {
    // Balls in the chain are kinematic, so when a shot strikes one, just the shot's own call gets
    // past here.
    if (body->Type() != BodyType::Dynamic) return;
    if (contact.other.object.Layer() == LayersInt::WALL) {
        SoundManager::PlayFX(SoundFX::SOUND_TAC, transform.Position(), ContactVolume);
        HapticHelper::Selection();
    }
    auto* other = contact.other.object.Get<BalloonChainLoop>();
    auto* game = dynamic_cast<MiniGameChainLoop*>(MiniGameLevel::Current());
    // A wall has no such component, so its contact ends here after the sound.
    if (!other || !game) return;
    game->AddPlayerBallToList(*this, *other);
    SoundManager::PlayFX(SoundFX::SOUND_JUMP, transform.Position(), ContactVolume);
    HapticHelper::LightImpact();
}

}  // namespace Gonflo
