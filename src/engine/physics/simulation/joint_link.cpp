/*
 * Keeps a joint's Box2D counterpart in line with the scene. `TakeHold` stores the anchor and axis
 * in the space of what is held; before each step `Sync` maps them into both bodies' spaces and,
 * when they differ from `built`, destroys the old joints and has the subclass's `Create` make new
 * ones through `Make`. `Release` undoes this but keeps the grip, so a later `Sync` restores the
 * joint at the same place.
 */
#include "engine/physics/simulation/joint_link.h"

#include "engine/physics/simulation/body_driver.h"
#include "engine/physics/simulation/simulation.h"

namespace Engine {
namespace {

constexpr float AnchorTolerance = 1e-3f;

BodyDriver* RunningDriver(Rigidbody2D* body) {
    return body && body->IsActiveAndEnabled() ? &BodyDriver::Of(*body) : nullptr;
}

bool IsClose(b2Vec2 a, b2Vec2 b) {
    return b2Distance(a, b) <= AnchorTolerance;
}

}  // namespace

JointLink::JointLink(Joint2D& joint) : simulation(Use<Simulation>()), joint(joint) {}

void JointLink::Sync() {
    if (!ownBody) ownBody = joint.object.Get<Rigidbody2D>();
    if (!grip || grip->body.Get() != joint.connectedBody.Get()) TakeHold();
    if (!grip) return;
    BodyDriver* first = RunningDriver(ownBody);
    BodyDriver* second = RunningDriver(grip->body);
    // A joint that took hold of a body must not go on without it, or `ConnectedBox2DBody` would
    // tie it to the ground instead.
    if (!first || first == second || (grip->onBody && !second)) return;
    // With nothing to move Box2D divides by zero, and the NaN spreads through the ground to the whole world.
    if (!first->IsDynamic() && !(second && second->IsDynamic())) return Release();

    // Both must be set before the lines below, since `ConnectedBox2DBody` and `Make` read them.
    own = first;
    connected = second;
    const b2Body& base = ConnectedBox2DBody();
    const Anchors anchors{base.GetLocalPoint(ToBox2D(WorldAnchor())),
                          own->body.GetLocalPoint(ToBox2D(joint.transform.TransformPoint({joint.anchor, 0}))),
                          base.GetLocalVector(ToBox2D(WorldAxis()))};
    if (!IsSimulable(ToVec2(anchors.connected)) || !IsSimulable(ToVec2(anchors.own))) return;
    // The comparison is with the anchors last built, not those of the last step, so slow drift
    // adds up: at 0.0004 a step, the third step reaches 0.0012 and rebuilds.
    if (made.empty() || !IsClose(anchors.connected, built.connected) || !IsClose(anchors.own, built.own) ||
        !IsClose(anchors.axis, built.axis)) {
        for (b2Joint* old : std::exchange(made, {})) simulation.world.DestroyJoint(old);
        built = anchors;
        Create(anchors);
    }
    Tune();
}

void JointLink::TakeHold() {
    Release();
    grip.reset();
    // What is scaled to nothing, as at the start of a pop-in, has no place to remember yet.
    const Vec3 scale = joint.transform.WorldScale();
    // Without a grip `Sync` stops early and tries again at the next step.
    if (scale.x == 0 || scale.y == 0) return;

    Rigidbody2D* body = joint.connectedBody;
    // With no connected body the joint is tied to the ground but remembered in the parent's space,
    // so a parent that moves shifts the anchor and has the joint rebuilt.
    Object* frame = body ? &body->object : joint.object.Parent();
    const Mat4 toFrame = (frame ? frame->transform.WorldToLocal() : Mat4(1)) * joint.transform.LocalToWorld();
    grip = Grip{body, body != nullptr, frame, MultiplyPoint(toFrame, {joint.anchor, 0}),
                MultiplyVector(toFrame, {Normalized(LocalAxis()), 0})};
}

void JointLink::Release() {
    for (b2Joint* old : std::exchange(made, {})) simulation.world.DestroyJoint(old);
    // Both pointers are emptied before `LetGo` runs, so a second `Release` does nothing.
    if (own || connected) LetGo(std::exchange(own, nullptr), std::exchange(connected, nullptr));
}

b2Body& JointLink::ConnectedBox2DBody() const {
    return connected ? connected->body : simulation.ground;
}

b2Joint* JointLink::Make(b2JointDef& definition) {
    // The connected body is A and the joint's own is B; the anchors a subclass puts into its
    // definition must follow the same order.
    definition.bodyA = &ConnectedBox2DBody();
    definition.bodyB = &own->body;
    return made.emplace_back(simulation.world.CreateJoint(&definition));
}

Vec2 JointLink::WorldAnchor() const {
    return grip->frame ? grip->frame->transform.TransformPoint(grip->anchor) : grip->anchor;
}

Vec2 JointLink::WorldAxis() const {
    // Not normalised: a rescaled frame changes the length, which `Sync` notices as a changed axis.
    return grip->frame ? MultiplyVector(grip->frame->transform.LocalToWorld(), grip->axis) : grip->axis;
}

}  // namespace Engine
