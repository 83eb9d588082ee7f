#pragma once

#include <optional>
#include <vector>

#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/simulation/box2d.h"

namespace Engine {

class ColliderFixtures;
class Simulation;

/// Keeps a Box2D body and its object's transform in step. The body lasts as long as the component, and holds the
/// settings that Box2D has a place for.
class BodyDriver {
public:
    Rigidbody2D& rigidbody;
    Simulation& simulation;
    b2Body& body;
    std::vector<ColliderFixtures*> colliders;
    /// Where the next step is to take the body.
    std::optional<Vec2> targetPosition;
    std::optional<float> targetRadians;

    explicit BodyDriver(Rigidbody2D& rigidbody);
    BodyDriver(const BodyDriver&) = delete;
    ~BodyDriver();

    static BodyDriver& Of(const Rigidbody2D& rigidbody) { return *rigidbody.driver; }

    void Enable();
    void Disable();
    bool IsDynamic() const { return body.GetType() == b2_dynamicBody; }
    void SetType(b2BodyType type);
    float Mass() const { return mass; }
    void SetMass(float mass);
    void MarkMassStale() { massStale = true; }
    BodyConstraints Constraints() const { return constraints; }
    void SetConstraints(BodyConstraints constraints);
    /// A link of a hinge chain resists turning as if its mass sat this far from its centre.
    void RequireGyrationRadius(float radius);

    void ReadTransform();
    void BeforeStep(float seconds);
    void AfterStep();

private:
    struct Velocities {
        b2Vec2 linear;
        float angular;
    };

    void ApplyMass();
    void SweepInsteadOfJumping(float seconds);
    void AimAtTargets(float seconds);
    void FinishTravel();
    void HoldFrozenAxes();
    void ReleaseFrozenAxes();
    void WriteTransform();
    void RememberTransform();

    float mass = 1;
    float leastGyrationRadius = 0;
    bool massStale = true;
    BodyConstraints constraints;
    b2Joint* axisLock = nullptr;

    /// The transform as last read or written, and the body's pose that stood for it.
    std::optional<std::uint32_t> seenRevision;
    Vec2 seenPosition;
    Quat seenRotation;
    Pose syncedPose;
    /// What the transform's rotation has besides the turn about z.
    Quat tilt;

    /// Where the last step left the body; none when it has been away since.
    std::optional<Pose> steppedPose;
    float steppedScale = 1;
    /// Set aside while the body travels to a target.
    std::optional<Velocities> ownVelocities;
};

}  // namespace Engine
