#pragma once

#include "engine/physics/contact_listener.h"
#include "framework/pooling/pooled_component.h"

namespace Engine {
class Rigidbody2D;
}

namespace Gonflo {

class MiniGameSplitter;

/// A shot of the splitter's cannon. It ends at the first balloon or wall that it meets.
class CannonBallSplitter : public PooledComponent, public Engine::ContactListener {
public:
    static void Fire(MiniGameSplitter& game, Engine::Vec3 position, Engine::Vec2 velocity);
    /// Takes every shot out of the air.
    static void DespawnAll();

    void OnTriggerEnter(const Engine::Contact2D& contact) override;

    /// The template. In play, shots come from `Fire`.
    static CannonBallSplitter& Build(Engine::Object& root);

private:
    void OnDespawned() override;

    Engine::Ref<Engine::Rigidbody2D> body;
    /// Null while it is in its pool.
    Engine::Ref<MiniGameSplitter> miniGameSplitter;
};

}  // namespace Gonflo
