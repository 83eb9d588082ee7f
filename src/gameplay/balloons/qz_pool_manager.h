#pragma once

#include <deque>
#include <string_view>

#include "engine/core/math/color.h"
#include "framework/pooling/iqz_pool_manager.h"
#include "framework/pooling/pooled_template.h"

namespace Gonflo {

class Balloon;
class QZParticleSystem;
class Splat;

/// Hands out the pooled things of a level: balloons, splats and effects. Positions count from the world.
class QZPoolManager : public IQZPoolManager {
public:
    /// Beyond this many sprite splats the oldest fades.
    static constexpr std::size_t MaxSplats = 40;
    static constexpr float SplatFadeSeconds = 5;
    /// Just in front of a room's backdrop.
    static constexpr float SplatDepth = 0.499f;

    /// Made on first use, and kept for the run.
    static QZPoolManager& Instance();

    /// Upright and weightless, and not yet in the balloon manager's list.
    Balloon& SpawnBalloon(Engine::Vec3 position, float scale);
    Balloon& SpawnBalloonFever(Engine::Vec3 position, float scale);
    Balloon& SpawnBalloonBomb(Engine::Vec3 position, float scale);
    Balloon& SpawnBalloonPachinko(Engine::Vec3 position, float scale);

    /// These return to their pools when they have played.
    QZParticleSystem& SpawnMergeFX(Engine::Vec3 position, Engine::Color color);
    QZParticleSystem& SpawnSplash(Engine::Vec3 position, Engine::Color color);
    QZParticleSystem& SpawnPaintParticle(Engine::Vec3 position, Engine::Color color);
    QZParticleSystem& SpawnHitParticle(Engine::Vec3 position, Engine::Color color);
    PooledComponent& SpawnShrink(Engine::Transform& source);
    /// A block of ice that follows `source` until the caller returns it.
    PooledComponent& SpawnFreeze(Engine::Transform& source);

    /// The paint and the sound of a pop, for a balloon of that scale.
    Engine::Object& SpawnSplat(Engine::Vec3 position, float scale, Engine::Color color, bool lessSound = false,
                               int orderInLayer = -1);
    /// Stops counting the splats that are there.
    void ResetSplatList() { currentSplats.clear(); }
    void FadeAllSplats(float seconds = SplatFadeSeconds);

    /// The pools of the mini-games' balls. `DespawnAll` covers these, and no other template passed to `Spawn`.
    static constexpr std::string_view BalloonChainLoopPool = "BalloonChainLoop";
    static constexpr std::string_view BalloonPegBouncePool = "BalloonPegBounce";
    static constexpr std::string_view BalloonQZPool = "BalloonQZ";
    static constexpr std::string_view CannonBallPool = "CannonBall";

    /// An upright copy of any other template, such as a mini-game's ball.
    template <class T>
    T& Spawn(const PooledTemplate<T>& source, Engine::Vec3 position, float scale = 1) {
        source.InitPool(&object);
        T& copy = source.GetPooledInstance(position, Engine::Quat(1, 0, 0, 0));
        copy.transform.SetLocalScale(scale);
        return copy;
    }

    /// Returns every copy out of the pools of a level's balloons, splats, effects and mini-game balls.
    void DespawnAll() override;

private:
    QZParticleSystem& SpawnColored(const PooledTemplate<QZParticleSystem>& source, Engine::Vec3 position,
                                   Engine::Color color);
    Engine::Object& SpawnParticleSplat(Engine::Vec3 position, Engine::Color color, int orderInLayer);
    Engine::Object& SpawnSpriteSplat(Engine::Vec3 position, Engine::Color color, int orderInLayer);

    std::deque<Engine::Ref<Splat>> currentSplats;
};

}  // namespace Gonflo
