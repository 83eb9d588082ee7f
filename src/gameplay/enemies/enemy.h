#pragma once

#include "engine/core/core.h"
#include "engine/physics/contact_listener.h"
#include "engine/render/material.h"
#include "engine/tween/tween.h"

namespace Engine {
class CircleCollider2D;
class Renderer;
class Rigidbody2D;
class TrailRenderer;
}  // namespace Engine

namespace Gonflo {

class Balloon;
class PooledComponent;

/// A spiky ball that bounces about a room and pops the balloon being inflated. Boxed in for long enough, it bursts.
class Enemy : public Engine::Component, public Engine::ContactListener {
public:
    /// Of the visual, while the enemy is free.
    static constexpr Engine::Vec3 RestScale{0.5f, 0.5f, 0.25f};

    /// The visual, which swells as the enemy is boxed in. Its first renderer gives the enemy's colour.
    Engine::Ref<Engine::Object> body;
    Engine::Ref<Engine::Rigidbody2D> rigidbody2D;
    Engine::Ref<Engine::CircleCollider2D> circleCollider2D;
    Engine::Ref<Engine::TrailRenderer> trail;
    /// In world units a second; set from the tuning when it wakes.
    float speed = 0;
    /// It never moves, but still pops balloons.
    bool staticEnemy = false;
    /// It exists only from this many passes through the level list on.
    int minimumLevelLoops = 0;
    bool active = false;
    /// Frozen.
    bool pause = false;

    /// A bouncer, and a mine that stays where it is.
    static Enemy& Build(Engine::Object& root);
    static Enemy& BuildMine(Engine::Object& root);
    /// Gives any kind of enemy the usual body, collider, face and trail.
    static void Dress(Enemy& enemy, Engine::MaterialPtr skin);

    bool IsEnemyInGame() const;
    /// Sends it off in a random direction.
    void StartEnemy();
    /// Stops it where it is, for `RestartEnemy` to go on from there.
    void StopEnemy();
    void RestartEnemy();
    /// Freezes or frees it. With `withFX` it becomes a block of ice that others bounce off.
    virtual void PauseEnemy(bool paused, bool withFX);
    virtual void OnCollisionWithBalloon(Balloon* balloon);
    /// At once when `duration` is 0.
    void UpdateSpeedRatio(float newSpeedRatio, float duration);
    /// Its room is closing: it leaves, shrinking if `tween`.
    void KillEnemyTransitionStart(bool tween);
    /// How near it is to bursting, from 0 to 1.
    float StuckRatio() const { return stuckRatio; }

    void OnCollisionEnter(const Engine::Contact2D& contact) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void FixedUpdate() override;
    void SetMoving(bool moving);
    /// Holds the speed, and returns the direction of travel.
    Engine::Vec2 Cruise();
    void TrackConfinement(bool bounced);
    void UpdateStuckGFX(float ratio);
    void Explode();
    void LeaveSplat();
    void PayForKill();
    void GainMoves();

    Engine::Ref<Engine::Renderer> bodyRenderer;
    Engine::Ref<PooledComponent> currentFreeze;
    Engine::Tween speedRatioTween;
    float speedRatio = 1;
    float enemyDyingTime = 0;
    float stuckRatio = 0;
    bool killed = false;

    Engine::Vec2 lastDir;
    /// Where the present run of bounces began; none while it flies free.
    std::optional<Engine::Vec2> lastRadiusPos;
    float firstCollisionTimer = 0;
    float lastCollisionTimer = 0;

    std::optional<Engine::Vec3> savedPosition;
    Engine::Vec2 savedVelocity;
};

}  // namespace Gonflo
