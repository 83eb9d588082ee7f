/*
 * Carries a ball of the pin game through queue, flight and end. `LooksForHits` picks one of two
 * ways to fly: a tween, with a search for overlaps in `Update`, or a moving body, with trigger
 * contacts. Both end in `Report`, which leaves the verdict to the game. `isFlying` guards both,
 * and `Stop` clears it, so a ball at rest reports nothing.
 */
#include "minigames/qz/balloon_qz.h"

#include "engine/physics/colliders.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/render.h"
#include "engine/text/world_text.h"
#include "engine/tween/animator.h"
#include "engine/tween/tweens.h"
#include "framework/audio/sound_manager.h"
#include "framework/haptics/haptic_helper.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/balloons/qz_pool_manager.h"
#include "minigames/qz/balloon_qz_center.h"
#include "minigames/qz/mini_game_qz.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/constants.h"
#include "startup/config/juiciness.h"
#include "theme/materials.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float QueueSeconds = 0.2f;

}  // namespace

// Asked anew in `Shoot`, `Update` and `OnTriggerEnter`, so that just one of the two ways of
// finding hits acts.
bool BalloonQZ::LooksForHits() {
    return ABTestHandlerSO::Instance().miniGamesQZFixCollision.ACTIVATED();
}

BalloonQZ& BalloonQZ::Build(Object& root) {
    auto& ball = root.Add<BalloonQZ>();
    ball.body = root.Add<Rigidbody2D>(BodyType::Kinematic);
    ball.body->SetGravityScale(0);
    ball.collider = root.Add<CircleCollider2D>();
    ball.collider->SetTrigger(true);
    ball.look = BallLook::Build(root, Theme::Materials::Glossy(Paint));
    ball.text = ball.look.AddNumber();
    ball.trail = ball.look.AddTrail(Diameter);
    ball.ChangeAllColliderLayers(LayersInt::BALLOON);
    return ball;
}

BalloonQZ& BalloonQZ::Spawn(MiniGameQZ& game, Vec2 position, int number) {
    BalloonQZ& ball = QZPoolManager::Instance().Spawn(
        PooledTemplate<BalloonQZ>{std::string(QZPoolManager::BalloonQZPool), Build}, Vec3(position, 0), Diameter);
    ball.miniGameQZ = game;
    ball.number = number;
    ball.text->SetText(std::to_string(number));
    return ball;
}

// Undoes what a death leaves behind, so the next spawn gets a ball that can be hit and has its
// full size.
void BalloonQZ::OnDespawned() {
    Stop();
    collider->SetEnabled(true);
    look.SetChildScale(Vec3(1));
}

void BalloonQZ::Shoot() {
    // The ball may still be gliding up the queue, and that tween would pull against the flight.
    moveTween.Kill(true);
    isFlying = true;
    if (LooksForHits()) {
        // Each loop goes one unit up from where the last one ended, in 0.04 seconds at this speed,
        // so the flight has no end of its own.
        moveTween = Tweens::MoveY(transform, 1, Speed)
                        .Relative()
                        .SpeedBased()
                        .SetEase(Ease::Linear)
                        .SetLoops(Tween::Forever, LoopType::Incremental);
    } else {
        body->SetType(BodyType::Dynamic);
        body->SetVelocity({0, Speed});
    }
}

void BalloonQZ::Stop() {
    isFlying = false;
    moveTween.Kill();
    body->SetType(BodyType::Kinematic);
    body->Stop();
}

void BalloonQZ::Crash() {
    Stop();
    look.bounce->Play(BalloonClips::TapReaction);
}

void BalloonQZ::MoveTo(Vec2 position) {
    // The new glide starts from wherever the old one had got to, so quick shots do not make the
    // queue jump.
    moveTween.Kill();
    moveTween = Tweens::Move(transform, Vec3(position, 0), QueueSeconds);
}

void BalloonQZ::PlaceAt(Vec2 position) {
    Stop();
    transform.SetPosition2D(position);
    // Without this the trail would draw a streak across the jump.
    trail->Clear();
}

void BalloonQZ::Explode(bool needExplode) {
    Stop();
    if (BalloonManager* manager = BalloonManager::Instance(); manager && needExplode) manager->OnEnemyCollision();
    if (IsJuicy())
        StartRoutine(Die());
    else
        ReturnToPool();
}

// The collider goes off first so that a dying ball meets nothing. The ball returns to its pool
// only when the clip has ended.
Routine BalloonQZ::Die() {
    collider->SetEnabled(false);
    look.bounce->Play(BalloonClips::BalloonDeath);
    co_await Until([this] { return !look.bounce->IsPlaying(BalloonClips::BalloonDeath); });
    ReturnToPool();
}

// At 60 frames a second the ball moves about 0.42 between looks, more than its radius of 0.35, so
// it can touch several things at once. A pin comes first, then an enemy centre, then another
// centre.
void BalloonQZ::Update() {
    if (!isFlying || !LooksForHits()) return;
    bool touchesPin = false;
    BalloonQZCenter* chosen = nullptr;
    for (Collider2D* touched :
         Physics2D::OverlapCircleAll(transform.Position2D(), Diameter / 2, {MiniGameQZ::Targets})) {
        auto* center = touched->object.GetInParents<BalloonQZCenter>();
        if (touched->object.Layer() == LayersInt::ENEMY)
            touchesPin = true;
        else if (center && (!chosen || (center->enemy && !chosen->enemy)))
            chosen = center;
    }
    // The game may reject a pin that is not in the line of fire. The centre found in the same look
    // then still counts.
    if (touchesPin && Report(nullptr)) return;
    if (chosen) Report(chosen);
}

void BalloonQZ::OnTriggerEnter(const Contact2D& contact) {
    if (!isFlying || LooksForHits()) return;
    if (contact.other.object.Layer() == LayersInt::ENEMY)
        Report(nullptr);
    else if (auto* center = contact.other.object.GetInParents<BalloonQZCenter>())
        Report(center);
}

bool BalloonQZ::Report(BalloonQZCenter* center) {
    // Taken before the report, since the game may move the ball or return it to its pool.
    const Vec3 position = transform.Position();
    if (!miniGameQZ->OnBulletCollision(*this, center)) return false;
    SoundManager::PlayFX(SoundFX::SOUND_JUMP, position, HitVolume);
    HapticHelper::LightImpact();
    return true;
}

}  // namespace Gonflo
