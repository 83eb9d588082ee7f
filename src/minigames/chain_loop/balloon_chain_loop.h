#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/render/material.h"
#include "framework/pooling/pooled_component.h"
#include "minigames/base/ball_look.h"

namespace Engine {
class Rigidbody2D;
}  // namespace Engine

namespace Gonflo {

/// A ball of the chain game, one unit across. It is kinematic in the launcher and in the chain, and dynamic in flight.
class BalloonChainLoop : public PooledComponent, public Engine::ContactListener {
public:
    int colorID = -1;

    static BalloonChainLoop& Spawn(Engine::Vec2 position);

    void SetChildScale(Engine::Vec3 scale);
    void ChangeAllColliderLayers(int layer) { object.SetLayerRecursively(layer); }
    void Paint(int color, Engine::MaterialPtr material);
    /// Sets it flying, or brings a shot back to that speed after a bounce.
    void Fly(Engine::Vec2 velocity);
    Engine::Vec2 Velocity() const;
    /// Ends its flight.
    void Land();
    void Bounce();
    /// Swells, pops and returns to its pool.
    Engine::Routine Burst();

    void OnCollisionEnter(const Engine::Contact2D& contact) override;

private:
    static BalloonChainLoop& Build(Engine::Object& root);
    void OnDespawned() override;

    Engine::Ref<Engine::Rigidbody2D> body;
    Engine::Ref<Engine::Collider2D> collider;
    BallLook look;
};

}  // namespace Gonflo
