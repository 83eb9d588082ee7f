/*
 * Gives each joint component a link that builds its Box2D joints. The component's constructor
 * makes the link, and enabling or disabling the component adds it to the simulation or removes it.
 * In a link, `Create` builds the joints from the anchors and `Tune` adjusts those already built,
 * so `Tune` relies on the pointers that `Create` stored. A value read only in `Create` stays as it
 * was until the joint is built again.
 */
#include "engine/physics/joints.h"

#include "engine/physics/simulation/body_driver.h"
#include "engine/physics/simulation/joint_link.h"
#include "engine/physics/simulation/simulation.h"

namespace Engine {
namespace {

/// A slender link under tension swings faster than the solver can follow, and the chain tears itself apart. Each link
/// therefore turns as if its mass sat this many times as far out as its hinge.
constexpr float LinkGyration = 2;
/// A slider's spring is a distance joint to a point this far back along the axis, beyond any travel.
constexpr float SpringLength = 100;

class HingeLink final : public JointLink {
public:
    using JointLink::JointLink;

    // A hinge to the world, or to a body that is not dynamic, does not count as a link of a chain.
    bool IsChainLink() const override { return connected && connected->IsDynamic() && own->IsDynamic(); }

private:
    void Create(const Anchors& anchors) override {
        b2RevoluteJointDef hinge;
        hinge.localAnchorA = anchors.connected;
        hinge.localAnchorB = anchors.own;
        Make(hinge);
        if (!connected) return;
        // An anchor 0.5 from the body's origin asks for a gyration radius of 1. A body hinged
        // without a connected body never gets here and asks for nothing.
        own->RequireGyrationRadius(LinkGyration * anchors.own.Length());
        if (connected->IsDynamic()) connected->RequireGyrationRadius(LinkGyration * anchors.connected.Length());
    }

    // Withdraws what `Create` asked of the two bodies. Either may be null.
    void LetGo(BodyDriver* body, BodyDriver* other) override {
        for (BodyDriver* driver : {body, other})
            if (driver) driver->RequireGyrationRadius(0);
    }
};

class TetherLink final : public JointLink {
public:
    explicit TetherLink(TetherJoint2D& tether) : JointLink(tether), tether(tether) {}

private:
    void Create(const Anchors& anchors) override {
        b2DistanceJointDef leash;
        leash.localAnchorA = connected ? b2Vec2_zero : anchors.connected;
        leash.localAnchorB = anchors.own;
        // With a minimum of 0 and no stiffness the joint acts as a rope: it pulls only when
        // stretched to its maximum.
        leash.minLength = 0;
        leash.length = leash.maxLength = Length();
        distance = static_cast<b2DistanceJoint*>(Make(leash));
    }

    void Tune() override { distance->SetMaxLength(Length()); }

    // The absolute value serves mirrored objects: length 2 at a scale of -1.5 gives 3. A negative
    // `length` counts as 0.
    float Length() const { return std::max(tether.length * std::abs(tether.transform.WorldScale().x), 0.f); }

    TetherJoint2D& tether;
    b2DistanceJoint* distance = nullptr;
};

class SliderLink final : public JointLink {
public:
    explicit SliderLink(SliderJoint2D& slider) : JointLink(slider), slider(slider) {}

    // Dividing by the squared length of the world axis gives the travel in local units: axis (0,
    // 2) and travel (0, 3) give 6 / 4 = 1.5.
    float Translation() const {
        if (!grip) return 0;
        const Vec2 axis = WorldAxis();
        const Vec2 travel = Vec2(slider.transform.TransformPoint({slider.anchor, 0})) - WorldAnchor();
        return axis == Vec2() ? 0 : glm::dot(travel, axis) / SquaredLength(axis);
    }

private:
    Vec2 LocalAxis() const override { return slider.axis; }

    void Create(const Anchors& anchors) override {
        // Cleared first, because the early returns below would otherwise leave `Tune` with a
        // pointer from an earlier `Create`.
        spring = nullptr;
        b2Vec2 direction = anchors.axis;
        // `Normalize` returns the length it had before, which turns local limits into world ones:
        // -1 to 1 at a length of 2 becomes -2 to 2. An axis of no length makes no joint.
        const float scale = direction.Normalize();
        if (scale == 0) return;

        b2PrismaticJointDef rail;
        rail.localAnchorA = anchors.connected;
        rail.localAnchorB = anchors.own;
        rail.localAxisA = direction;
        // Takes the present angle between the bodies as the one to keep, so the rail does not
        // twist them when it takes hold.
        rail.referenceAngle = own->body.GetAngle() - ConnectedBox2DBody().GetAngle();
        if (const auto& limits = slider.limits) {
            rail.enableLimit = true;
            // Limits given in the wrong order are swapped, since Box2D needs the lower one first.
            rail.lowerTranslation = std::min(limits->min, limits->max) * scale;
            rail.upperTranslation = std::max(limits->min, limits->max) * scale;
        }
        Make(rail);
        if (slider.springFrequency <= 0) return;

        b2DistanceJointDef coil;
        // At the start the anchors are exactly `SpringLength` apart, so the spring is at rest.
        // Sliding by 1 along the axis then stretches or shortens it by 1.
        coil.localAnchorA = anchors.connected - SpringLength * direction;
        coil.localAnchorB = anchors.own;
        coil.length = SpringLength;
        spring = static_cast<b2DistanceJoint*>(Make(coil));
    }

    void Tune() override {
        if (!spring) return;
        // Stiffness is m * omega^2 and damping 2 * m * ratio * omega, so the frequency does not
        // depend on the mass. Mass 2 at 1 swing a second and ratio 1 gives about 79 and 25.
        const float omega = 2 * Pi * slider.springFrequency;
        spring->SetStiffness(own->Mass() * omega * omega);
        spring->SetDamping(2 * own->Mass() * slider.springDamping * omega);
    }

    SliderJoint2D& slider;
    b2DistanceJoint* spring = nullptr;
};

}  // namespace

Joint2D::Joint2D() = default;

Joint2D::~Joint2D() = default;

void Joint2D::OnEnable() {
    link->simulation.Add(*link);
}

void Joint2D::OnDisable() {
    link->simulation.Remove(*link);
    // If the component itself is still enabled, the link keeps its grip and with it the place
    // where it took hold.
    if (!Enabled()) link->ForgetGrip();
}

HingeJoint2D::HingeJoint2D() {
    link = std::make_unique<HingeLink>(*this);
}

TetherJoint2D::TetherJoint2D() {
    link = std::make_unique<TetherLink>(*this);
}

SliderJoint2D::SliderJoint2D() {
    link = std::make_unique<SliderLink>(*this);
}

float SliderJoint2D::Translation() const {
    return static_cast<const SliderLink&>(*link).Translation();
}

}  // namespace Engine
