#pragma once

#include "engine/core/component.h"
#include "engine/physics/contact_listener.h"

namespace Engine {
class ParticleSystem;
}

namespace Gonflo {

/// A cannon that fires along its object's y, on a fixed rhythm.
class Shooter : public Engine::Component {
public:
    float initialShootDelay = 0;
    /// The seconds from a shot to the next wind-up.
    float shootCooldown = 2.5f;
    float projectileSpeed = 5;

    static Shooter& Build(Engine::Object& root);

private:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    Engine::Routine ShootRoutine();

    Engine::Ref<Engine::Object> barrel;
    Engine::Ref<Engine::ParticleSystem> shootVFX;
};

/// An effect that removes its object once it has played.
class AutodestroyFX : public Engine::Component {
public:
    void PlayFx();

private:
    Engine::Routine DestroyOnceOver();
};

/// Pops the balloon being inflated, and ends at whatever it meets but its shooter.
class EnemyProjectile : public Engine::Component, public Engine::ContactListener {
public:
    float speed = 5;
    Engine::Ref<Engine::Object> parentShooter;

    /// It flies along its object's y.
    static EnemyProjectile& Build(Engine::Object& root);

    void OnCollisionEnter(const Engine::Contact2D& contact) override;

private:
    void Awake() override;

    Engine::Ref<AutodestroyFX> dieFX;
};

}  // namespace Gonflo
