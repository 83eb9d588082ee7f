#pragma once

#include "engine/physics/contact_listener.h"
#include "framework/pooling/pooled_component.h"

namespace Engine {
class Rigidbody2D;
}

namespace Gonflo {

class MiniGamePegBounce;

/// The ball of the peg game. It touches nothing while it waits in the launcher.
class BalloonPegBounce : public PooledComponent, public Engine::ContactListener {
public:
    static constexpr float Diameter = 0.5f;
    static constexpr float Bounciness = 0.8f;
    /// Gravity points up.
    static constexpr float GravityScale = -1;

    static BalloonPegBounce& Spawn(MiniGamePegBounce& game, Engine::Vec2 position);

    void Launch(Engine::Vec2 velocity);
    /// For each fixed step of its flight: returns it to its pool once it has dawdled too long.
    void GiveUpIfStuck();

    void OnCollisionEnter(const Engine::Contact2D& contact) override;

private:
    static BalloonPegBounce& Build(Engine::Object& root);
    void OnDespawned() override;

    Engine::Ref<MiniGamePegBounce> game;
    Engine::Ref<Engine::Rigidbody2D> body;
    Engine::Ref<Engine::Collider2D> collider;
    Engine::Vec2 lastPos;
    float stuckTimer = 0;
};

}  // namespace Gonflo
