/*
 * Drives an enemy from its start in a room to the moment it bursts or leaves. Each physics step,
 * FixedUpdate has Cruise hold the speed, takes a change of direction as a bounce, and passes that
 * to TrackConfinement, which times the run of bounces and calls Explode when it lasts too long.
 * StartEnemy, StopEnemy, RestartEnemy and PauseEnemy switch between a dynamic and a kinematic
 * body, with `active` gating the step. Once `killed` is set, restarting and freezing have no more
 * effect on the body.
 */
#include "gameplay/enemies/enemy.h"

#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/flat/trail_renderer.h"
#include "engine/tween/tweens.h"
#include "framework/haptics/haptic_helper.h"
#include "framework/utility/saved_values.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/qz_pool_manager.h"
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/flow/room/level.h"
#include "gameplay/surfaces/wall.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/constants.h"
#include "startup/config/global_variables.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr Framework::GlobalSavedFloat StuckWaitBeforeDying{"stuckWaitBeforeDying", 1.5f};
/// A smaller change of direction, in degrees, is rounding noise and not a bounce.
constexpr float LeastTurn = 0.02f;
constexpr float IceScale = 0.8f;

/// The share of the way to its target that the speed, or the size, goes in one step.
float Easing() {
    // A step of 0.02 s gives 0.3, and one of 1/60 s gives 0.25. The clamp keeps a long step from
    // overshooting the target.
    return Clamp01(Time::FixedDelta() * 0.25f * 60);
}

}  // namespace

void Enemy::Awake() {
    if (body) bodyRenderer = body->GetInChildren<Renderer>();
    if (!rigidbody2D) rigidbody2D = object.Get<Rigidbody2D>();
    if (!circleCollider2D) circleCollider2D = object.GetInChildren<CircleCollider2D>();

    const Level* room = object.GetInParents<Level>();
    const auto& tuning = ABTestHandlerSO::Instance();
    speed = GlobalVariables::Instance().enemySpeedCurrent * tuning.ENEMY_SPEED_COEF();
    if (tuning.ENEMY_SPEED_LOOP_MULT() > 0 && room)
        speed += std::min(tuning.ENEMY_SPEED_LOOP_MULT() * float(room->GetLevelLoops()), tuning.ENEMY_MAX_SPEED());
    enemyDyingTime = StuckWaitBeforeDying.Get() * tuning.ENEMY_EXPLOSION_TIME_COEF();
}

bool Enemy::IsEnemyInGame() const {
    const Level* room = object.GetInParents<Level>();
    return room && room->GetLevelLoops() >= minimumLevelLoops;
}

void Enemy::Start() {
    // An enemy outside a Level is destroyed here too, so the lookup of the Level below cannot give
    // null.
    if (!IsEnemyInGame()) return object.Destroy();
    // A spawner, or the room's activation, may have started it already.
    if (!active && object.GetInParents<Level>()->startEnemiesAtStart) StartEnemy();
}

void Enemy::SetMoving(bool moving) {
    rigidbody2D->SetType(moving ? BodyType::Dynamic : BodyType::Kinematic);
    // One that cannot give way would throw a rising balloon all the way back down.
    circleCollider2D->SetMaterial({.friction = 0, .bounciness = moving ? 1.f : 0.f});
}

void Enemy::StartEnemy() {
    if (trail) trail->Clear();
    // Set before the return for static enemies, because a mine must be active to pop balloons.
    active = true;
    if (staticEnemy) return;
    SetMoving(true);
    rigidbody2D->SetVelocity(DirectionAt(Random::Shared().Range(0.f, 360.f)) * speed * speedRatio);
}

void Enemy::StopEnemy() {
    active = false;
    savedPosition = transform.Position();
    // Must be read before the body is stopped, or there would be no motion left to restore.
    savedVelocity = rigidbody2D->Velocity();
    rigidbody2D->Stop();
    SetMoving(false);
}

void Enemy::RestartEnemy() {
    // Restarts the clock of the present run of bounces, so time spent stopped doesn't bring the
    // enemy nearer to bursting.
    firstCollisionTimer = Time::SinceSceneLoad();
    if (active || killed) return;
    // StartEnemy picks a random direction, so the saved position and velocity have to be put back
    // after it. If the saved velocity is zero, the random one stands.
    StartEnemy();
    if (!savedPosition) return;
    transform.SetPosition(*savedPosition);
    if (!staticEnemy && savedVelocity != Vec2()) rigidbody2D->SetVelocity(savedVelocity);
}

void Enemy::PauseEnemy(bool paused, bool withFX) {
    pause = paused;
    if (killed) return;
    if (!paused) {
        // Thawing sends it off in a new random direction from where it is, without the saved
        // velocity.
        StartEnemy();
        if (!currentFreeze) return;
        std::exchange(currentFreeze, nullptr)->ReturnToPool();
        if (Wall* wall = object.Get<Wall>()) wall->DestroyComponent();
        return;
    }
    StopEnemy();
    lastRadiusPos.reset();
    if (!withFX || currentFreeze) return;
    // The Wall lets other enemies treat the frozen one as a wall in OnCollisionEnter. The check on
    // `currentFreeze` above prevents a second Wall and a second block of ice.
    object.Add<Wall>();
    currentFreeze = QZPoolManager::Instance().SpawnFreeze(transform);
    currentFreeze->transform.SetLocalScale(IceScale);
}

void Enemy::UpdateSpeedRatio(float newSpeedRatio, float duration) {
    speedRatioTween.Kill();
    if (duration > 0)
        speedRatioTween =
            Tweens::Value(*this, speedRatio, newSpeedRatio, duration, [this](float ratio) { speedRatio = ratio; });
    else
        speedRatio = newSpeedRatio;
}

void Enemy::KillEnemyTransitionStart(bool tween) {
    active = false;
    killed = true;
    // Off at once, so an enemy that is still shrinking no longer touches anything.
    circleCollider2D->SetEnabled(false);
    SetMoving(false);
    if (currentFreeze) std::exchange(currentFreeze, nullptr)->ReturnToPool();
    if (!tween) return object.SetActive(false);
    Tweens::Kill(transform);
    Tweens::Scale(transform, 0.1f, 0.25f).SetEase(Ease::Linear).OnComplete(*this, [this] { object.SetActive(false); });
}

void Enemy::FixedUpdate() {
    if (!active) return;
    if (const GameManager* game = GameManager::Instance(); game && game->isGameOver) return StopEnemy();
    if (pause) firstCollisionTimer = Time::SinceSceneLoad();
    if (pause || staticEnemy) return;

    const Vec2 direction = Cruise();
    // Leaves `lastDir` at the last real direction while the enemy stands still.
    if (direction == Vec2()) return;
    TrackConfinement(std::abs(SignedAngle(std::exchange(lastDir, direction), direction)) > LeastTurn);
}

Vec2 Enemy::Cruise() {
    const Vec2 velocity = rigidbody2D->Velocity();
    const Vec2 direction = Normalized(velocity);
    // Any excess over `speed` is cut at once, and the rest is eased. With speed 4, ratio 1 and a
    // share of 0.25, a velocity of 2 becomes 2.5, and one of 10 becomes 4.
    rigidbody2D->SetVelocity(direction * Lerp(std::min(glm::length(velocity), speed), speed * speedRatio, Easing()));
    return direction;
}

void Enemy::TrackConfinement(bool bounced) {
    const GameConfig& config = GlobalVariables::Instance().gameConfig;
    const auto& tuning = ABTestHandlerSO::Instance();
    const float now = Time::SinceSceneLoad();
    // Checked before the new bounce is recorded, so a bounce after a long gap opens a new run
    // instead of extending the old one.
    if (now - lastCollisionTimer > config.enemy_collision_timer) lastRadiusPos.reset();
    if (bounced) {
        if (!lastRadiusPos) {
            lastRadiusPos = transform.Position2D();
            firstCollisionTimer = now;
        }
        lastCollisionTimer = now;
    }
    if (!lastRadiusPos) return UpdateStuckGFX(0);

    const bool faster = tuning.KILL_ENEMY_FASTER || tuning.CUSTOM_PROGRESSION_NAME == "NewLevelGoal";
    const float limit = enemyDyingTime * (faster ? 0.5f : 1);
    // With a limit of 1.5 s, 0.6 s gives 0.4 and 1.2 s gives 0.8. A limit of 0 gives 1, which
    // avoids the division and bursts the enemy at its first bounce.
    const float ratio = limit > 0 ? std::min((now - firstCollisionTimer) / limit, 1.f) : 1;
    if (bounced && ratio >= 1) return Explode();

    // Getting far enough from the first bounce ends the run. A slowed enemy covers less ground, so
    // the distance shrinks with its speed ratio.
    if (glm::distance(*lastRadiusPos, transform.Position2D()) > config.enemy_lastRadius_limit * speedRatio)
        lastRadiusPos.reset();
    if (bounced && ratio > 0.75f)
        HapticHelper::LightImpact();
    else if (bounced && ratio > 0.25f)
        HapticHelper::Selection();
    UpdateStuckGFX(lastRadiusPos || bounced ? ratio : 0);
}

void Enemy::UpdateStuckGFX(float ratio) {
    stuckRatio = ratio;
    const float swell = ABTestHandlerSO::Instance().KILL_ENEMY_FASTER ? Eased(Ease::InExpo, ratio) : ratio;
    // Eased, so the body also shrinks back gradually when a run ends. Fully swollen, it tends to
    // (0.8, 0.8, 0.55).
    if (body) body->transform.SetLocalScale(Lerp(body->transform.LocalScale(), RestScale + 0.3f * swell, Easing()));
    if (!trail || !bodyRenderer) return;
    const Color color = Lerp(Color::White, bodyRenderer->MaterialColor(), swell);
    trail->style.startColor = color.WithAlpha(0.125f + 0.125f * swell);
    trail->style.endColor = color.WithAlpha(0);
}

void Enemy::OnCollisionEnter(const Contact2D& contact) {
    const Object& other = contact.other.object;
    if (other.Layer() == LayersInt::BALLOON) {
        if (active) OnCollisionWithBalloon(Balloon::Of(contact.other));
        return;
    }
    const Wall* wall =
        other.Layer() == LayersInt::WALL || other.Layer() == LayersInt::ENEMY ? other.GetInParents<Wall>() : nullptr;
    if (staticEnemy || !wall || wall->wallType != EWallType::SQUARE) return;

    // Left alone, it would shuttle between two walls for ever.
    const Vec2 velocity = rigidbody2D->Velocity();
    const float angle = SignedAngle(contact.normal, velocity);
    const float least = GlobalVariables::Instance().gameConfig.enemy_minimumBounceAngle;
    if (std::abs(angle) >= least) return;
    // Turns it further to the side it already leans to, and keeps its speed. With a least angle of
    // 10 degrees, a rebound at 4 degrees from the normal leaves at 10 to 14.
    const float turn = Sign(angle) * (least + Random::Shared().Range(0.f, std::abs(angle)));
    rigidbody2D->SetVelocity(DirectionAt(HeadingOf(contact.normal) + turn) * glm::length(velocity));
}

void Enemy::OnCollisionWithBalloon(Balloon* balloon) {
    if (balloon && balloon->isInflating && !balloon->IsSteelBalloon) balloon->Explode(true);
}

}  // namespace Gonflo
