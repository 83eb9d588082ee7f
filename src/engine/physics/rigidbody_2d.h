#pragma once

#include <memory>

#include "engine/core/component.h"

namespace Engine {

class BodyDriver;

enum class BodyType {
    Dynamic,
    /// Moved by its velocity or by its transform, and never by what it meets.
    Kinematic,
    Static,
};

/// The motions that a dynamic body is denied: `SetConstraints({.freezeX = true})`.
struct BodyConstraints {
    bool freezeX = false;
    bool freezeY = false;
    bool freezeRotation = false;

    static constexpr BodyConstraints All() { return {true, true, true}; }
    bool operator==(const BodyConstraints&) const = default;
};

/// Moves its object in the xy plane, with the colliders on and under it. Everything is in world space and degrees.
///
/// Moving the transform places the body and keeps its velocity. A kinematic body whose transform moves a little (a
/// tween, a turning parent) travels there during the next step instead, and so pushes and carries what it meets.
/// Disabling the body or deactivating its object brings it to rest.
class Rigidbody2D final : public Component {
public:
    explicit Rigidbody2D(BodyType type = BodyType::Dynamic);
    ~Rigidbody2D() override;

    BodyType Type() const;
    void SetType(BodyType type);
    /// 1 unless set; it does not change with the colliders' size.
    float Mass() const;
    void SetMass(float mass);
    float GravityScale() const;
    void SetGravityScale(float scale);
    void SetLinearDamping(float damping);
    /// 0.05 unless set.
    float AngularDamping() const;
    void SetAngularDamping(float damping);
    BodyConstraints Constraints() const;
    void SetConstraints(BodyConstraints constraints);
    /// Keeps a fast body from passing through other dynamic ones. None passes through a static or kinematic one.
    void SetContinuous(bool continuous);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Degrees a second, counter-clockwise.
    void SetAngularVelocity(float degreesPerSecond);
    /// Zeroes both velocities.
    void Stop();

    /// These act on a dynamic body only: a force throughout the next step, an impulse at once.
    void AddForce(Vec2 force);
    void AddImpulse(Vec2 impulse);

    Vec2 Position() const { return transform.Position2D(); }
    /// The turn about z. It counts on past a full turn while the body spins.
    float Angle() const;

private:
    friend class BodyDriver;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    std::unique_ptr<BodyDriver> driver;
};

}  // namespace Engine
