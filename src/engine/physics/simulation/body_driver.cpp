/*
 * Carries motion both ways between a transform and its Box2D body. ReadTransform places the body
 * where the transform was put, BeforeStep brings mass, targets and axis locks up to date, and
 * AfterStep writes the result back. The transform's revision, remembered after a read or a write,
 * keeps the driver from taking its own writes for outside changes. Two poses are kept apart: the
 * one last shared with the transform, and the one in which the last step left the body. Their
 * difference shows that a kinematic body was moved in between.
 */
#include "engine/physics/simulation/body_driver.h"

#include "engine/physics/simulation/collider_fixtures.h"
#include "engine/physics/simulation/simulation.h"

namespace Engine {
namespace {

constexpr float DefaultAngularDamping = 0.05f;
constexpr float SmallestMass = 1e-4f;
/// Box2D takes the centre's share out of the inertia again, and aborts if rounding leaves nothing.
constexpr float LeastSquaredGyration = 1e-4f;

/// A kinematic body whose transform changes by more than this in one step was placed, not moved.
constexpr float LongestSweep = 1;
constexpr float WidestSweep = 30 * DegToRad;
constexpr float LargestSweepRescale = 0.2f;

// The body stays disabled until Enable, and static until SetType.
b2Body& CreateBody(b2World& world) {
    b2BodyDef definition;
    definition.enabled = false;
    definition.angularDamping = DefaultAngularDamping;
    return *world.CreateBody(&definition);
}

Quat TurnAboutZ(float radians) {
    return {std::cos(radians / 2), 0, 0, std::sin(radians / 2)};
}

}  // namespace

BodyDriver::BodyDriver(Rigidbody2D& rigidbody)
    : rigidbody(rigidbody), simulation(Use<Simulation>()), body(CreateBody(simulation.world)) {}

BodyDriver::~BodyDriver() {
    simulation.world.DestroyBody(&body);
}

// Colliders whose nearest active body is now another let go of their fixtures, and the next Sync
// attaches them anew.
void BodyDriver::Enable() {
    body.SetEnabled(true);
    simulation.Add(*this);
    for (Collider2D* collider : rigidbody.object.GetAllInChildren<Collider2D>())
        ColliderFixtures::Of(*collider).DetachIfBodyChanged();
}

// Detach takes a collider out of `colliders`, so the loop takes the last one until none is left.
// Forgetting the revision makes the next ReadTransform place the body afresh, and forgetting the
// stepped pose keeps the body from sweeping there from its old place.
void BodyDriver::Disable() {
    simulation.Remove(*this);
    while (!colliders.empty()) colliders.back()->Detach();
    ReleaseFrozenAxes();
    rigidbody.Stop();
    body.SetEnabled(false);
    seenRevision.reset();
    steppedPose.reset();
    targetPosition.reset();
    targetRadians.reset();
}

void BodyDriver::SetType(b2BodyType type) {
    if (type == body.GetType()) return;
    ReleaseFrozenAxes();
    body.SetType(type);
    RefreshProxies(body);
    steppedPose.reset();
    // Box2D works out the mass again from the fixtures when the type or the fixed rotation
    // changes, so ours must be put back.
    massStale = true;
}

void BodyDriver::SetMass(float mass) {
    // The floor also keeps AddImpulse from dividing by zero.
    this->mass = std::max(mass, SmallestMass);
    massStale = true;
}

void BodyDriver::SetConstraints(BodyConstraints constraints) {
    this->constraints = constraints;
    ReleaseFrozenAxes();
    body.SetFixedRotation(constraints.freezeRotation);
    massStale = true;
}

void BodyDriver::RequireGyrationRadius(float radius) {
    if (radius == leastGyrationRadius) return;
    leastGyrationRadius = radius;
    massStale = true;
}

// The solid shapes say where the mass lies, and not how much there is.
void BodyDriver::ApplyMass() {
    massStale = false;
    if (!IsDynamic()) return;

    float area = 0;
    float areaInertia = 0;
    Vec2 moment;
    for (const ColliderFixtures* collider : colliders) {
        if (collider->collider.IsTrigger()) continue;
        for (const b2Fixture* fixture : collider->All()) {
            b2MassData part;
            fixture->GetShape()->ComputeMass(&part, 1);
            area += part.mass;
            areaInertia += part.I;
            moment += ToVec2(part.center) * part.mass;
        }
    }
    // Without a solid shape the centre is the body's origin and the squared gyration radius is 1.
    const Vec2 center = area > 0 ? moment / area : Vec2();
    // Box2D wants the inertia about the body's origin, while the lower bounds apply about the
    // centre, so the offset is taken out and added back. A circle of radius 1 at (3, 0) has 9.5
    // about the origin and 0.5 about its centre; with mass 2 the inertia is 2 * (0.5 + 9) = 19.
    const float offset = SquaredLength(center);
    const float gyration = std::max({area > 0 ? areaInertia / area - offset : 1, LeastSquaredGyration * (1 + offset),
                                     leastGyrationRadius * leastGyrationRadius});
    // The lock is anchored at the old centre; BeforeStep makes another at the new one.
    if (ToVec2(body.GetLocalCenter()) != center) ReleaseFrozenAxes();
    const b2MassData data{mass, ToBox2D(center), mass * (gyration + offset)};
    body.SetMassData(&data);
}

void BodyDriver::ReadTransform() {
    const Transform& transform = rigidbody.transform;
    if (transform.Revision() == seenRevision) return;
    const bool moved = !seenRevision || transform.Position2D() != seenPosition;
    const bool turned = !seenRevision || transform.Rotation() != seenRotation;
    RememberTransform();
    // A change of scale alone raises the revision but leaves the body where it is.
    if (!moved && !turned) return;

    // The angle read here lies within half a turn of zero, so the body takes the shortest way to
    // it: from 350 degrees, a reading of -5 leads to 355.
    Pose pose = Pose::Of(transform);
    if (!pose.IsSound()) return;
    if (turned) tilt = TurnAboutZ(-pose.radians) * seenRotation;
    // Joints compare angles, so the body's must not jump by a whole turn.
    pose.radians = body.GetAngle() + (turned ? std::remainder(pose.radians - body.GetAngle(), 2 * Pi) : 0);
    pose.Place(body);
    syncedPose = pose;
    // A lock left at the old place would drag the body back.
    ReleaseFrozenAxes();
}

void BodyDriver::RememberTransform() {
    seenRevision = rigidbody.transform.Revision();
    seenPosition = rigidbody.transform.Position2D();
    seenRotation = rigidbody.transform.Rotation();
}

// The order matters: the mass settles the centre at which a lock is anchored, and a sweep sets the
// targets that AimAtTargets then turns into velocities.
void BodyDriver::BeforeStep(float seconds) {
    if (massStale) ApplyMass();
    if (body.GetType() == b2_kinematicBody) SweepInsteadOfJumping(seconds);
    if (targetPosition || targetRadians) AimAtTargets(seconds);
    if (IsDynamic() && !axisLock && (constraints.freezeX || constraints.freezeY)) HoldFrozenAxes();
}

void BodyDriver::SweepInsteadOfJumping(float seconds) {
    const float scale = rigidbody.transform.WorldScale().x;
    // Stored before the early returns, so that the next step compares with this one's scale.
    const float lastScale = std::exchange(steppedScale, scale);
    if (!steppedPose || *steppedPose == syncedPose) return;
    if (glm::distance(steppedPose->position, syncedPose.position) > LongestSweep ||
        std::abs(steppedPose->radians - syncedPose.radians) > WidestSweep ||
        std::abs(scale - lastScale) > LargestSweepRescale * std::abs(lastScale))
        return;

    // AimAtTargets replaces the body's own velocity, so the way it would have gone by itself is
    // added to the target.
    targetPosition = syncedPose.position + rigidbody.Velocity() * seconds;
    targetRadians = syncedPose.radians + body.GetAngularVelocity() * seconds;
    // Back to where the last step ended, so that the body crosses the gap during the step and
    // meets what is in between.
    steppedPose->Place(body);
}

// With a step of 0.02 s, a target 0.1 away gives a velocity of 5. The own velocities are set aside
// for FinishTravel to restore.
void BodyDriver::AimAtTargets(float seconds) {
    ownVelocities = Velocities{body.GetLinearVelocity(), body.GetAngularVelocity()};
    if (targetPosition) body.SetLinearVelocity(ToBox2D((*targetPosition - ToVec2(body.GetPosition())) / seconds));
    if (targetRadians) body.SetAngularVelocity((*targetRadians - body.GetAngle()) / seconds);
}

// A dynamic body stays where its contacts let it get; other types are put exactly on the target.
void BodyDriver::FinishTravel() {
    if (targetPosition) body.SetLinearVelocity(ownVelocities->linear);
    if (targetRadians) body.SetAngularVelocity(ownVelocities->angular);
    if (!IsDynamic()) {
        // Box2D caps the distance of one step, and rounds.
        const Pose reached = Pose::Of(body);
        Pose{targetPosition.value_or(reached.position), targetRadians.value_or(reached.radians)}.Place(body);
    }
    ownVelocities.reset();
    targetPosition.reset();
    targetRadians.reset();
}

// A joint, unlike a correction after the step, lets the solver know that the body will not give way.
void BodyDriver::HoldFrozenAxes() {
    // The pin leaves the body free to turn about its centre, and the rail also lets it slide along
    // the axis that is not frozen.
    if (constraints.freezeX && constraints.freezeY) {
        b2RevoluteJointDef pin;
        pin.Initialize(&simulation.ground, &body, body.GetWorldCenter());
        axisLock = simulation.world.CreateJoint(&pin);
    } else {
        b2WheelJointDef rail;
        rail.Initialize(&simulation.ground, &body, body.GetWorldCenter(),
                        constraints.freezeX ? b2Vec2(0, 1) : b2Vec2(1, 0));
        axisLock = simulation.world.CreateJoint(&rail);
    }
}

void BodyDriver::ReleaseFrozenAxes() {
    if (axisLock) simulation.world.DestroyJoint(std::exchange(axisLock, nullptr));
}

void BodyDriver::AfterStep() {
    if (ownVelocities) FinishTravel();
    // Taken after FinishTravel, so a kinematic body that swept with no velocity of its own matches
    // the synced pose and its transform is not written.
    steppedPose = Pose::Of(body);
    // A dynamic body is always written, because a body above it may just have carried its transform off.
    if (IsDynamic() || *steppedPose != syncedPose) WriteTransform();
}

void BodyDriver::WriteTransform() {
    syncedPose = Pose::Of(body);
    rigidbody.transform.SetPosition2D(syncedPose.position);
    rigidbody.transform.SetRotation(TurnAboutZ(syncedPose.radians) * tilt);
    // Must follow both writes, or the next ReadTransform would take them for a move from outside.
    // The colliders accept the change too, since they moved along with the body.
    RememberTransform();
    for (ColliderFixtures* collider : colliders) collider->AcceptTransform();
}

}  // namespace Engine
