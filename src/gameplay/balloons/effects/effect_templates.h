#pragma once

#include <string>

#include "engine/core/object.h"

namespace Gonflo {

class PooledComponent;
class QZParticleSystem;
class Splat;

/// The effects that `QZPoolManager` hands out. Those that it colours are white.
namespace EffectTemplates {

/// A splat's own units in the width of the balloon that made it.
inline constexpr float SplatUnits = 5;
/// A shrink effect's scale in the world.
inline constexpr float ShrinkScale = 20;

Splat& SpriteSplat(Engine::Object& root, const std::string& art);
/// Fades by itself.
QZParticleSystem& ParticleSplat(Engine::Object& root, const std::string& art);
QZParticleSystem& PaintSplash(Engine::Object& root);
QZParticleSystem& PaintDrops(Engine::Object& root);
QZParticleSystem& Hit(Engine::Object& root);
QZParticleSystem& MergeDroplets(Engine::Object& root);
QZParticleSystem& Shrink(Engine::Object& root);
PooledComponent& Freeze(Engine::Object& root);

}  // namespace EffectTemplates
}  // namespace Gonflo
