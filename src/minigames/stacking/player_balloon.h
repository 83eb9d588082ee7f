#pragma once

#include "engine/core/core.h"
#include "engine/physics/contact_listener.h"

namespace Engine {
class Animator;
class Rigidbody2D;
}  // namespace Engine

namespace Gonflo {

/// The smiling balloon of the climbing games, one unit across at scale 1. It tells its game of each hazard it meets.
class PlayerBalloon : public Engine::Component, public Engine::ContactListener {
public:
    /// Kinematic until the game says otherwise.
    Engine::Ref<Engine::Rigidbody2D> body;
    Engine::Ref<Engine::Collider2D> collider;
    /// With another balloon whose trigger it has entered.
    Engine::Event<PlayerBalloon&> metBalloon;

    static PlayerBalloon& Build(Engine::Object& root, Engine::Color color);

    Engine::Vec2 Position() const { return transform.Position2D(); }
    float Scale() const { return transform.LocalScale().x; }
    /// What it would stand on within `distance` of falling; null for nothing, and while it rises.
    Engine::Collider2D* GroundWithin(float distance) const;

    void Bounce() const;
    /// Bounces, with the sound of a jump.
    void Spring() const;
    /// The same, and rises at `speed`.
    void Jump(float speed) const;
    /// The paint, sound and jolt of a pop.
    void Splat() const;
    /// Stops it, and takes it off the screen.
    void Hide() const;
    /// Brings it back, at rest and free to move.
    void ShowAt(Engine::Vec2 position) const;

    void OnCollisionEnter(const Engine::Contact2D& contact) override;
    void OnTriggerEnter(const Engine::Contact2D& contact) override;

private:
    Engine::Ref<Engine::Animator> bounce;
    Engine::Color color;
};

}  // namespace Gonflo
