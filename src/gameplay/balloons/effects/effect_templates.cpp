/*
 * Builds the objects for splats, splashes, hits, merges, shrinking and freezing out of a few
 * shared recipes. The recipes return plain settings, which a caller may still alter before they go
 * into a system. `Effect` puts the main system on the root and `AddLayer` hangs the others on
 * children, so one root carries the whole effect. Sizes are in the root's own units, which for
 * splats and the shrink effect differ from those of the world.
 */
#include "gameplay/balloons/effects/effect_templates.h"

#include "engine/render/flat/sprite_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "framework/components/qz_particle_system.h"
#include "gameplay/balloons/effects/splat.h"
#include "theme/palette.h"

using namespace Engine;

namespace Gonflo::EffectTemplates {
namespace {

constexpr int EffectOrder = 300;
// 1.3 × 5 = 6.5 units, so the paint is 1.3 times as wide as the balloon that left it.
constexpr float SplatSize = 1.3f * SplatUnits;
/// Wide enough to hold an enemy, spikes and all.
constexpr float IceSize = 1.7f;
/// In front of the balloons and the walls.
constexpr float Front = -0.6f;

// Returns the system, so that a caller can still change its settings, as the paint effects do with
// gravity.
ParticleSystem& AddLayer(Object& root, const char* name, ParticleSettings settings, float z = Front) {
    auto& system = root.AddChild(name).Add<ParticleSystem>(std::move(settings));
    system.transform.SetLocalPosition({0, 0, z});
    system.sortingOrder = EffectOrder;
    return system;
}

/// `count` drops that fly out to about `reach` and shrink away.
ParticleSettings Drops(int count, float reach, float size) {
    // Without drag, a drop at 2 to 5 reaches a second would cover 0.7 to 3.25 reaches in its 0.35
    // to 0.65 s. The drag holds it near `reach`, so speed, lifetime and drag have to be tuned
    // together.
    return {.duration = 0.1f,
            .bursts = {{0, count}},
            .radius = reach * 0.3f,
            .lifetime = {0.35f, 0.65f},
            .speed = {reach * 2, reach * 5},
            .size = {size * 0.5f, size},
            .drag = 5,
            .sizeOverLife = AnimationCurve::Linear({{0, 1}, {0.6f, 0.8f}, {1, 0}})};
}

ParticleSettings Sparkles(int count, float reach, float size) {
    ParticleSettings sparkles = Drops(count, reach, size);
    sparkles.sprite = Sprite("effects/sparkle");
    sparkles.spin = {-180, 180};
    return sparkles;
}

/// One ring that runs from one diameter to another as it fades.
ParticleSettings Ring(float from, float to, float seconds) {
    // The size is 1, so the curve's values are the diameters themselves. From 0.4 to 2.6 the ring
    // is already 0.4 + 0.7 × 2.2 = 1.94 wide after 35% of its life: it bursts out, then slows.
    return {.duration = 0.1f,
            .bursts = {{0, 1}},
            .lifetime = seconds,
            .speed = 0,
            .size = 1,
            .sizeOverLife = AnimationCurve::Linear({{0, from}, {0.35f, Lerp(from, to, 0.7f)}, {1, to}}),
            .fadeOut = 0.8f,
            .look = ParticleSettings::Look::Ring};
}

void AddScraps(Object& splat) {
    ParticleSettings scraps = Drops(16, SplatUnits, 0.75f);
    scraps.look = ParticleSettings::Look::Confetti;
    scraps.rotation = {0, 360};
    scraps.spin = {-540, 540};
    AddLayer(splat, "Scraps", scraps, -2);
    AddLayer(splat, "Drops", Drops(14, SplatUnits * 1.1f, 0.5f), -2);
    // Starts at the balloon's own width, 5 units, and ends at 8.5.
    AddLayer(splat, "Shock", Ring(SplatUnits, SplatUnits * 1.7f, 0.3f), -2);
}

// The wrapper and its main system share the root; callers reach the system through the wrapper to
// adjust it.
QZParticleSystem& Effect(Object& root, ParticleSettings main) {
    auto& effect = root.Add<QZParticleSystem>();
    effect.particleSystem = root.Add<ParticleSystem>(std::move(main));
    effect.particleSystem->sortingOrder = EffectOrder;
    return effect;
}

}  // namespace

// The sprite is the part that `Splat` fades. The scraps are children, where `UpdateColor` finds
// them to tint.
Splat& SpriteSplat(Object& root, const std::string& art) {
    Splat& splat = root.Add<Splat>();
    splat.spriteRenderer = root.Add<SpriteRenderer>(Sprite(art), Vec2(SplatSize));
    AddScraps(root);
    return splat;
}

// The paint is one motionless particle, so its lifetime of 2.5 s ends it and no tween is needed.
QZParticleSystem& ParticleSplat(Object& root, const std::string& art) {
    auto& effect = Effect(root, {.duration = 0.1f,
                                 .bursts = {{0, 1}},
                                 .lifetime = 2.5f,
                                 .speed = 0,
                                 .size = SplatSize,
                                 .fadeOut = 0.5f,
                                 .sprite = Sprite(art)});
    // `Effect` has just set 300. At 0 the paint sorts beneath its own scraps, which stay at 300.
    effect.particleSystem->sortingOrder = 0;
    AddScraps(root);
    return effect;
}

QZParticleSystem& PaintSplash(Object& root) {
    auto& effect = Effect(root, Ring(0.4f, 2.6f, 0.35f));
    // Gravity is given to the drops alone, so the ring stays centred on the pop.
    AddLayer(root, "Drops", Drops(20, 2.2f, 0.34f)).settings.gravityFactor = 0.8f;
    return effect;
}

QZParticleSystem& PaintDrops(Object& root) {
    auto& effect = Effect(root, Ring(0.3f, 1.6f, 0.25f));
    AddLayer(root, "Drops", Drops(12, 1.4f, 0.26f)).settings.gravityFactor = 1;
    return effect;
}

QZParticleSystem& Hit(Object& root) {
    auto& effect = Effect(root, Ring(0.2f, 1.3f, 0.2f));
    AddLayer(root, "Sparkles", Sparkles(7, 1.1f, 0.45f));
    return effect;
}

QZParticleSystem& MergeDroplets(Object& root) {
    auto& effect = Effect(root, Ring(1, 3.6f, 0.4f));
    AddLayer(root, "Drops", Drops(14, 2.6f, 0.36f));
    AddLayer(root, "Sparkles", Sparkles(6, 2.2f, 0.6f));
    return effect;
}

QZParticleSystem& Shrink(Object& root) {
    // 1 / 20 = 0.05. The ring runs from 0.225 to 0.03 in its own units, which at a scale of 20 is
    // 4.5 to 0.6 in the world. It closes in where the other rings spread. The depth is divided as
    // well, or the sparkles would sit 20 times too far forward.
    constexpr float Unit = 1 / ShrinkScale;
    auto& effect = Effect(root, Ring(4.5f * Unit, 0.6f * Unit, 0.45f));
    effect.particleSystem->settings.startColor = Theme::Tone::Green.top;
    AddLayer(root, "Sparkles", Sparkles(9, 1.6f * Unit, 0.55f * Unit), Front * Unit);
    return effect;
}

// The ice is a plain sprite with no lifetime, so it stays until the object goes back to its pool;
// only the frost fades by itself.
PooledComponent& Freeze(Object& root) {
    auto& ice = root.AddChild("Ice").Add<SpriteRenderer>(Sprite("balloons/ice"), Vec2(IceSize));
    ice.transform.SetLocalPosition({0, 0, Front});
    ice.sortingOrder = EffectOrder;
    AddLayer(root, "Frost", Sparkles(8, 1, 0.4f));
    return root.Add<PooledComponent>();
}

}  // namespace Gonflo::EffectTemplates
