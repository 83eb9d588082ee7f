/*
 * Flies the cannon's shots, which are pooled rather than built for each firing. `Fire` takes a
 * ball from the pool and gives it its game and velocity; the first balloon or wall that it touches
 * sends it back. The reference to the game doubles as the sign that a ball is in flight.
 */
#include "minigames/splitter/cannon_ball_splitter.h"

#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/render.h"
#include "gameplay/balloons/qz_pool_manager.h"
#include "minigames/splitter/mini_game_splitter.h"
#include "startup/config/constants.h"
#include "theme/materials.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float Diameter = 0.3f;
constexpr Color WallSpark{0.1f, 0.1f, 0.1f};

const PooledTemplate<CannonBallSplitter> CannonBalls{std::string(QZPoolManager::CannonBallPool),
                                                     CannonBallSplitter::Build};

}  // namespace

CannonBallSplitter& CannonBallSplitter::Build(Object& root) {
    root.SetLayer(LayersInt::BALL);
    auto& ball = root.Add<CannonBallSplitter>();
    ball.body = root.Add<Rigidbody2D>();
    // No gravity, so a shot keeps the velocity that `Fire` gives it.
    ball.body->SetGravityScale(0);
    root.Add<CircleCollider2D>().SetTrigger(true);
    root.Add<MeshRenderer>(Primitives::Sphere(), Theme::Materials::Glossy(Theme::Tone::Purple.lip));

    auto& trail = root.Add<TrailRenderer>();
    trail.seconds = 0.09f;
    trail.style = {.startWidth = Diameter,
                   .endWidth = 0,
                   .startColor = Theme::Palette::Gold,
                   .endColor = Theme::Palette::Yellow.WithAlpha(0)};
    return ball;
}

void CannonBallSplitter::Fire(MiniGameSplitter& game, Vec3 position, Vec2 velocity) {
    CannonBallSplitter& ball = QZPoolManager::Instance().Spawn(CannonBalls, position, Diameter);
    // This has to be set on every firing, since going back to the pool clears it.
    ball.miniGameSplitter = game;
    ball.body->SetVelocity(velocity);
}

void CannonBallSplitter::DespawnAll() {
    CannonBalls.DespawnAll();
}

void CannonBallSplitter::OnDespawned() {
    miniGameSplitter = nullptr;
}

void CannonBallSplitter::OnTriggerEnter(const Contact2D& contact) {
    // A ball can touch two balloons in one physics step. The first contact returns it to the pool,
    // and the second ends here, so one shot takes off one point.
    if (!miniGameSplitter) return;
    QZPoolManager& pools = QZPoolManager::Instance();
    if (Balloon* balloon = Balloon::Of(contact.other)) {
        // The colour is read before the game hears of the hit, because that hit may pop the
        // balloon.
        pools.SpawnHitParticle(transform.Position(), balloon->renderers.front()->MaterialColor());
        miniGameSplitter->OnBulletCollision(*balloon);
        ReturnToPool();
    } else if (contact.other.object.Layer() == LayersInt::WALL) {
        pools.SpawnHitParticle(transform.Position(), WallSpark);
        ReturnToPool();
    }
}

}  // namespace Gonflo
