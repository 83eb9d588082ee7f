/*
 * Hands out balloons, splats and particle effects from pools, and takes them all back in
 * DespawnAll. Each kind has a template with a name and a build function, and the public spawn
 * methods choose the template and then set the colour, scale or parent of the copy. Splats come in
 * two forms, as particles when the game is juicy and as sprites otherwise. The sprite ones are
 * also queued in currentSplats, which limits how many stay.
 */
#include "gameplay/balloons/qz_pool_manager.h"

#include "engine/render/flat/sprite_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "framework/audio/sound_manager.h"
#include "framework/components/qz_particle_system.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/effects/effect_templates.h"
#include "gameplay/balloons/effects/splat.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/juiciness.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float QuietPopVolume = 0.25f;

// Keeps the one manager that Instance() shares.
struct Running {
    Ref<QZPoolManager> manager;
};

PooledTemplate<Balloon> BalloonTemplate(const char* name, Balloon::Look look) {
    // The look is captured by value, because the function is called long after this one has
    // returned.
    return {name, [look](Object& root) -> Balloon& { return Balloon::Build(root, look); }};
}

// Makes one template for each of the three splat shapes, so each shape has a pool of its own.
// Shape 2 of "Splat" is named "Splat 2" and drawn with balloons/splat_2.
template <class T>
std::vector<PooledTemplate<T>> SplatTemplates(const char* name, T& (*build)(Object&, const std::string&)) {
    std::vector<PooledTemplate<T>> templates;
    for (int shape : {1, 2, 3})
        templates.push_back({fmt::format("{} {}", name, shape),
                             [=](Object& root) -> T& { return build(root, fmt::format("balloons/splat_{}", shape)); }});
    return templates;
}

// A copy takes microseconds to build, so these pools start empty and grow as they are used.
const std::array Balloons{BalloonTemplate("Balloon", Balloon::Look::Plain),
                          BalloonTemplate("BalloonV1", Balloon::Look::Pearl),
                          BalloonTemplate("BalloonV2", Balloon::Look::Candy)};
const auto BalloonFever = BalloonTemplate("BalloonFever", Balloon::Look::Fever);
const auto BalloonBomb = BalloonTemplate("BalloonBomb", Balloon::Look::Bomb);
const auto BalloonPachinko = BalloonTemplate("BalloonPachinko", Balloon::Look::Pachinko);
const auto Splats = SplatTemplates("Splat", EffectTemplates::SpriteSplat);
const auto FxSplats = SplatTemplates("FxSplat", EffectTemplates::ParticleSplat);
const PooledTemplate<QZParticleSystem> PaintSplash{"PaintSplash", EffectTemplates::PaintSplash};
const PooledTemplate<QZParticleSystem> PaintParticle{"PaintParticle", EffectTemplates::PaintDrops};
const PooledTemplate<QZParticleSystem> HitParticle{"HitParticle", EffectTemplates::Hit};
const PooledTemplate<QZParticleSystem> FxMergeDroplets{"FxMergeDroplets", EffectTemplates::MergeDroplets};
const PooledTemplate<QZParticleSystem> ShrinkFX{"ShrinkFX", EffectTemplates::Shrink};
const PooledTemplate<PooledComponent> FreezeFX{"FreezeFX", EffectTemplates::Freeze};
// These pools have no template here and are known by name alone, so DespawnAll has to look them
// up.
constexpr std::array MiniGameBallPools{QZPoolManager::CannonBallPool, QZPoolManager::BalloonChainLoopPool,
                                       QZPoolManager::BalloonPegBouncePool, QZPoolManager::BalloonQZPool};

const PooledTemplate<Balloon>& BalloonUsed() {
    const int type = ABTestHandlerSO::Instance().quickWinsV1.BalloonTypes;
    // The type is an index into Balloons, so the order of that array matters. Types 1 and 2 give
    // Pearl and Candy, and any other number, such as 0 or 7, gives Plain instead of reading
    // outside the array.
    return Balloons[type == 1 || type == 2 ? type : 0];
}

PooledComponent& AttachTo(Transform& source, PooledComponent& effect) {
    // As a child of the source, the effect moves along with it.
    effect.object.SetParent(&source.object);
    return effect;
}

}  // namespace

QZPoolManager& QZPoolManager::Instance() {
    Ref<QZPoolManager>& manager = Use<Running>().manager;
    // Created at the first use, and again if the reference has become empty.
    if (!manager) manager = Object::Create("QZPoolManager").Add<QZPoolManager>();
    return *manager;
}

Balloon& QZPoolManager::SpawnBalloon(Vec3 position, float scale) {
    return Spawn(BalloonUsed(), position, scale);
}

Balloon& QZPoolManager::SpawnBalloonFever(Vec3 position, float scale) {
    return Spawn(BalloonFever, position, scale);
}

Balloon& QZPoolManager::SpawnBalloonBomb(Vec3 position, float scale) {
    return Spawn(BalloonBomb, position, scale);
}

Balloon& QZPoolManager::SpawnBalloonPachinko(Vec3 position, float scale) {
    return Spawn(BalloonPachinko, position, scale);
}

QZParticleSystem& QZPoolManager::SpawnColored(const PooledTemplate<QZParticleSystem>& source, Vec3 position,
                                              Color color) {
    QZParticleSystem& effect = Spawn(source, position);
    // An effect can consist of several particle systems, and each gets the colour. It is set at
    // every spawn because a copy from the pool may still have that of its last use.
    for (const Ref<ParticleSystem>& system : effect.particleSystems) system->settings.startColor = color;
    return effect;
}

QZParticleSystem& QZPoolManager::SpawnMergeFX(Vec3 position, Color color) {
    return SpawnColored(FxMergeDroplets, position, color);
}

QZParticleSystem& QZPoolManager::SpawnSplash(Vec3 position, Color color) {
    return SpawnColored(PaintSplash, position, color);
}

QZParticleSystem& QZPoolManager::SpawnPaintParticle(Vec3 position, Color color) {
    return SpawnColored(PaintParticle, position, color);
}

QZParticleSystem& QZPoolManager::SpawnHitParticle(Vec3 position, Color color) {
    return SpawnColored(HitParticle, position, color);
}

PooledComponent& QZPoolManager::SpawnShrink(Transform& source) {
    // Uses a fixed scale of its own, whatever the size of the source.
    return AttachTo(source, Spawn(ShrinkFX, source.Position(), EffectTemplates::ShrinkScale));
}

PooledComponent& QZPoolManager::SpawnFreeze(Transform& source) {
    return AttachTo(source, Spawn(FreezeFX, source.Position()));
}

Object& QZPoolManager::SpawnSplat(Vec3 position, float scale, Color color, bool lessSound, int orderInLayer) {
    // Plays for both forms of splat. The quiet volume is chosen by the caller, and otherwise the
    // sound keeps its own.
    SoundManager::PlayFX(SoundFX::POP_BALLOON, position, lessSound ? QuietPopVolume : SoundManager::KeepVolume);
    Object& splat =
        IsJuicy() ? SpawnParticleSplat(position, color, orderInLayer) : SpawnSpriteSplat(position, color, orderInLayer);
    // Dividing by SplatUnits turns the wanted size into a scale of the splat's art. Scale and
    // angle are set here, after either form was spawned, so both forms share them.
    splat.transform.SetLocalScale(scale / EffectTemplates::SplatUnits);
    splat.transform.SetLocalAngle(float(Random::Shared().Range(0, 360)));
    return splat;
}

Object& QZPoolManager::SpawnParticleSplat(Vec3 position, Color color, int orderInLayer) {
    // The splat is opaque here whatever alpha the caller passes, while the sprite form hands the
    // colour on unchanged.
    QZParticleSystem& splat = SpawnColored(Random::Shared().Pick(FxSplats), position, color.WithAlpha(1));
    // A negative order means that the effect keeps its own sorting order.
    if (orderInLayer >= 0) splat.particleSystem->sortingOrder = orderInLayer;
    return splat.object;
}

Object& QZPoolManager::SpawnSpriteSplat(Vec3 position, Color color, int orderInLayer) {
    Random& random = Random::Shared();
    // The seed is made of whole seconds and the position, so the same spot in the same second
    // picks the same shape. At 12.8 s and (2, 3.5) it is 12 + 7 = 19. This seeds the shared
    // generator, so the angle that SpawnSplat draws afterwards depends on it as well.
    random.Seed(std::int64_t(TruncateToInt(Time::SinceSceneLoad())) + TruncateToInt(position.x * position.y));
    Splat& splat = Spawn(random.Pick(Splats), position);
    splat.UpdateColor(color);
    splat.spriteRenderer->sortingOrder = orderInLayer;

    currentSplats.emplace_back(splat);
    // New splats join at the back, so the front is the oldest. Beyond MaxSplats the oldest fade
    // out, and an entry whose splat is already gone is just dropped.
    for (; currentSplats.size() > MaxSplats; currentSplats.pop_front())
        if (currentSplats.front()) currentSplats.front()->DOFadeAndDespawn(SplatFadeSeconds);
    return splat.object;
}

// Reaches the sprite splats alone, since the particle form is not put in this list. The list is
// reset afterwards, so a splat that is fading isn't faded again from here.
void QZPoolManager::FadeAllSplats(float seconds) {
    for (Splat* splat : currentSplats)
        if (splat) splat->DOFadeAndDespawn(seconds);
    ResetSplatList();
}

void QZPoolManager::DespawnAll() {
    // Only the look in use: the others have nothing out, unless the configuration changed in mid-level.
    BalloonUsed().DespawnAll();
    // These three don't depend on the configured look, so they are cleared in any case.
    for (const PooledTemplate<Balloon>* balloons : {&BalloonFever, &BalloonBomb, &BalloonPachinko})
        balloons->DespawnAll();
    for (const PooledTemplate<Splat>& splat : Splats) splat.DespawnAll();
    for (const PooledTemplate<QZParticleSystem>* effect :
         {&PaintSplash, &ShrinkFX, &HitParticle, &PaintParticle, &FxMergeDroplets})
        effect->DespawnAll();
    FreezeFX.DespawnAll();
    for (const std::string_view ball : MiniGameBallPools)
        if (ObjectPool* pool = ObjectPool::Find(ball)) pool->DespawnAll();
    for (const PooledTemplate<QZParticleSystem>& splat : FxSplats) splat.DespawnAll();
}

}  // namespace Gonflo
