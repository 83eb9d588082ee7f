/*
 * Finds an effect's particle systems and returns it to its pool after the main one dies.
 */
#include "framework/components/qz_particle_system.h"

#include "engine/render/particles/particle_system.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr int FramesToFirstCheck = 8;
constexpr int FramesBetweenChecks = 4;

Routine Frames(int count) {
    while (count-- > 0) co_await NextFrame();
}

}  // namespace

void QZParticleSystem::Awake() {
    if (!particleSystem) particleSystem = object.GetInChildren<ParticleSystem>();
    if (particleSystems.empty())
        for (ParticleSystem* system : object.GetAllInChildren<ParticleSystem>()) particleSystems.emplace_back(system);
}

// Looks after eight frames, then every four, so an effect may linger a few frames. Without a
// particle system it goes back after the first eight.
Routine QZParticleSystem::ReturnWhenDead() {
    co_await Frames(FramesToFirstCheck);
    while (particleSystem && particleSystem->IsAlive()) co_await Frames(FramesBetweenChecks);
    ReturnToPool();
}

}  // namespace Gonflo
