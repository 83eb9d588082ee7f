#pragma once

#include <memory>
#include <optional>

#include "engine/core/component.h"

namespace Engine {

class JointLink;
class Rigidbody2D;

/// Ties the `Rigidbody2D` of its object to another body. It takes hold in its first step, where the two then stand,
/// and from there follows their world scale. The two bodies do not collide. Disable the joint to cut it.
class Joint2D : public Component {
public:
    /// Null pins the body to its place under its parent, which may itself move or be rescaled.
    /// The joint lets go while this body is inactive, and for good once it is destroyed.
    Ref<Rigidbody2D> connectedBody;
    /// In the object's local space.
    Vec2 anchor;

    ~Joint2D() override;

protected:
    Joint2D();

    std::unique_ptr<JointLink> link;

private:
    void OnEnable() final;
    void OnDisable() final;
};

/// The bodies turn freely about the anchor. A chain of these holds loads far heavier than its links.
class HingeJoint2D final : public Joint2D {
public:
    HingeJoint2D();
};

/// Keeps the anchor within `length` of the connected body's origin, or of the point of the world where it took hold,
/// and lets it come nearer freely. Tied from a fixed end to the far end of a chain, it keeps a loaded chain from
/// stretching, which its hinges alone resist only as far as the solver converges.
class TetherJoint2D final : public Joint2D {
public:
    /// In the object's world scale, which is read in each step.
    float length = 1;

    TetherJoint2D();
};

/// The body slides along a line without turning. The fields are read when the joint takes hold.
class SliderJoint2D final : public Joint2D {
public:
    struct Limits {
        float min;
        float max;
    };

    /// In the object's local space, as are the limits, which count from where the body started.
    Vec2 axis{0, 1};
    std::optional<Limits> limits;
    /// A spring back to the start, in swings a second; 0 for none. A steady force F moves the body by
    /// F / (mass * (2 pi frequency)^2).
    float springFrequency = 0;
    /// 1 settles without overshoot.
    float springDamping = 1;

    SliderJoint2D();

    /// How far along `axis` the body is from its start, in local units.
    float Translation() const;
};

}  // namespace Engine
