/*
 * Builds a cannon, its darts and the puffs of both. The cannon's routine waits, squashes the
 * barrel, plays the puff and then creates a dart as a child of the cannon. The dart takes its
 * velocity on waking and flies until it hits something other than its shooter. Its own puff is
 * then moved out of it, so that it can outlast the dart and remove itself.
 */
#include "gameplay/pieces/shooter.h"

#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/tween/tweens.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/obstacles/disable_after_transition.h"
#include "gameplay/obstacles/piece_art.h"
#include "startup/config/constants.h"
#include "theme/palette.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float BodyRadius = 0.55f;
// Far enough out for a dart to start clear of the cannon: the two radii add up to 0.75.
constexpr Vec3 Muzzle{0, 1.15f, 0};
constexpr float AnimationFXDelay = 0.45f;
constexpr float AnimationShootDelay = 0.05f;
constexpr float ProjectileRadius = 0.2f;
constexpr float ProjectileMass = 0.05f;

// The puff stays silent until Play is called, since it is built well before it is needed.
ParticleSystem& AddPuff(Object& parent) {
    auto& puff = parent.AddChild("Puff").Add<ParticleSystem>(
        ParticleSettings{.duration = 0.1f,
                         .playOnEnable = false,
                         .bursts = {{0, 9}},
                         .lifetime = {0.2f, 0.4f},
                         .speed = {1, 3},
                         .size = {0.15f, 0.35f},
                         .palette = {Color::White, Theme::Palette::Orange}});
    puff.sortingOrder = PieceArt::PieceOrder + 3;
    return puff;
}

}  // namespace

Shooter& Shooter::Build(Object& root) {
    root.SetLayer(LayersInt::WALL);
    root.Add<CircleCollider2D>(BodyRadius);
    root.Add<DisableAfterTransition>();
    auto& shooter = root.Add<Shooter>();
    shooter.barrel = root.AddChild("Barrel");
    PieceArt::AddSprite(*shooter.barrel, "pieces/cannon", {1.2f, 1.6f}, {0, 0.2f}, PieceArt::PieceOrder + 2)
        .castShadows = true;
    shooter.shootVFX = AddPuff(root);
    shooter.shootVFX->transform.SetLocalPosition(Muzzle);
    return shooter;
}

// Disabling stops the routine, so a cannon that is enabled again starts over with its initial
// delay.
void Shooter::OnEnable() {
    StartRoutine(ShootRoutine());
}

Routine Shooter::ShootRoutine() {
    co_await Seconds(initialShootDelay);
    for (;;) {
        // The cooldown also precedes the first shot. With the defaults, that one comes after 0 +
        // 2.5 + 0.45 + 0.05 = 3 seconds, and the others follow every 3 seconds.
        co_await Seconds(shootCooldown);
        // The sequence runs beside the routine, which waits for just the length of the squash, so
        // the puff comes as the barrel starts to spring back.
        Tweens::Sequence(*barrel)
            .Append(Tweens::Scale(barrel->transform, {1.25f, 0.75f, 1}, AnimationFXDelay))
            .Append(Tweens::Scale(barrel->transform, 1, AnimationFXDelay).SetEase(Ease::OutElastic));
        co_await Seconds(AnimationFXDelay);
        shootVFX->Play();
        co_await Seconds(AnimationShootDelay);
        Instantiate("Projectile", &object, [this](Object& root) {
            root.transform.SetLocalPosition(Muzzle);
            EnemyProjectile& projectile = EnemyProjectile::Build(root);
            // Awake turns the speed into velocity, so it has to be set before the dart wakes.
            projectile.speed = projectileSpeed;
            projectile.parentShooter = object;
        });
    }
}

void AutodestroyFX::PlayFx() {
    // Play must come first: the routine waits for an effect that is no longer alive, which also
    // holds for one that has not begun.
    object.Require<ParticleSystem>().Play();
    StartRoutine(DestroyOnceOver());
}

Routine AutodestroyFX::DestroyOnceOver() {
    const ParticleSystem& effect = object.Require<ParticleSystem>();
    co_await Until([&effect] { return !effect.IsAlive(); });
    object.Destroy();
}

EnemyProjectile& EnemyProjectile::Build(Object& root) {
    root.SetLayer(LayersInt::ENEMY);
    root.Add<CircleCollider2D>(ProjectileRadius);
    auto& body = root.Add<Rigidbody2D>();
    body.SetGravityScale(0);
    body.SetMass(ProjectileMass);
    PieceArt::AddSprite(root, "pieces/dart", {0.45f, 0.8f}, {0, -0.15f});
    auto& projectile = root.Add<EnemyProjectile>();
    projectile.dieFX = AddPuff(root).object.Add<AutodestroyFX>();
    return projectile;
}

void EnemyProjectile::Awake() {
    // The velocity is set once, so a later change of speed has no effect on a dart in flight.
    object.Require<Rigidbody2D>().SetVelocity(Vec2(transform.Up()) * speed);
}

void EnemyProjectile::OnCollisionEnter(const Contact2D& contact) {
    Balloon* balloon = Balloon::Of(contact.other);
    const bool hitItsShooter = &contact.other.object == parentShooter;
    // Released and steel balloons stop the dart without being popped by it.
    if (balloon && balloon->isInflating && !balloon->IsSteelBalloon) balloon->Explode(true);
    // Touching its own cannon does not end a dart.
    if (hitItsShooter) return;
    // As a child of the dart the puff would be destroyed with it, so it moves up to the dart's
    // parent before it plays.
    dieFX->object.SetParent(object.Parent());
    dieFX->PlayFx();
    object.Destroy();
}

}  // namespace Gonflo
