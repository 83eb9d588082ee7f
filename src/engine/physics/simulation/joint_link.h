#pragma once

#include <optional>

#include "engine/physics/joints.h"
#include "engine/physics/simulation/box2d.h"

namespace Engine {

class BodyDriver;
class Simulation;

/// A joint's presence in the simulation. It remembers where the joint took hold in the space of what it holds on to,
/// and makes the Box2D joint anew whenever a rescaling shifts the anchors.
class JointLink {
public:
    Simulation& simulation;

    explicit JointLink(Joint2D& joint);
    JointLink(const JointLink&) = delete;
    virtual ~JointLink() = default;

    void Sync();
    /// Destroys the Box2D joints; `Sync` makes them again while both bodies are there.
    void Release();
    /// The next `Sync` takes hold wherever the bodies then stand.
    void ForgetGrip() { grip.reset(); }
    bool Holds(const BodyDriver& driver) const { return own == &driver || connected == &driver; }
    /// Whether it is a hinge between two dynamic bodies.
    virtual bool IsChainLink() const { return false; }

protected:
    struct Grip {
        Ref<Rigidbody2D> body;
        bool onBody;
        /// The connected body's object, or the parent; null for the world.
        Ref<Object> frame;
        Vec3 anchor;
        Vec3 axis;
    };

    /// In the two Box2D bodies' own spaces.
    struct Anchors {
        b2Vec2 connected;
        b2Vec2 own;
        /// One local unit along the joint's axis, in the connected body's space.
        b2Vec2 axis;
    };

    virtual Vec2 LocalAxis() const { return {}; }
    virtual void Create(const Anchors& anchors) = 0;
    /// Runs before each step in which the joint holds.
    virtual void Tune() {}
    /// Undoes what `Create` asked of the bodies, which may be null.
    virtual void LetGo(BodyDriver* /*own*/, BodyDriver* /*connected*/) {}

    b2Body& ConnectedBox2DBody() const;
    b2Joint* Make(b2JointDef& definition);
    Vec2 WorldAnchor() const;
    Vec2 WorldAxis() const;

    Joint2D& joint;
    std::optional<Grip> grip;
    BodyDriver* own = nullptr;
    BodyDriver* connected = nullptr;

private:
    void TakeHold();

    Ref<Rigidbody2D> ownBody;
    Anchors built{};
    std::vector<b2Joint*> made;
};

}  // namespace Engine
