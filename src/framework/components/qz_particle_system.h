#pragma once

#include <vector>

#include "framework/pooling/pooled_component.h"

namespace Engine {
class ParticleSystem;
}

namespace Gonflo {

/// A pooled effect that returns itself once its particles are gone. One that loops is returned by whoever spawned it.
class QZParticleSystem : public PooledComponent {
public:
    /// When left empty, they are found on and under the object as it wakes.
    Engine::Ref<Engine::ParticleSystem> particleSystem;
    std::vector<Engine::Ref<Engine::ParticleSystem>> particleSystems;

private:
    void Awake() override;
    void OnEnable() override { watch = StartRoutine(ReturnWhenDead()); }
    void OnDisable() override { watch.Stop(); }
    Engine::Routine ReturnWhenDead();

    Engine::RoutineHandle watch;
};

}  // namespace Gonflo
