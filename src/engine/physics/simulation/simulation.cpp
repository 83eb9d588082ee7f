/*
 * Runs the physics step and keeps the lists of bodies, colliders and joints that take part in it.
 * `Step` carries the scene's transforms into Box2D, syncs the joints, solves, lets the bodies
 * follow, and only then looks for trigger overlaps and delivers contacts. Contacts made by solving
 * and overlaps found afterwards meet in `contacts`, so listeners are called once the step's
 * movement is over.
 */
#include "engine/physics/simulation/simulation.h"

#include "engine/physics/physics_2d.h"
#include "engine/physics/simulation/body_driver.h"
#include "engine/physics/simulation/joint_link.h"

namespace Engine {
namespace {

/// A chain's stiffness grows with the square of the number of substeps, and only in step with that of iterations.
/// Each substep costs a whole step of the world, so a long chain is also tethered across (see `TetherJoint2D`).
constexpr int ChainSubsteps = 2;
/// A few more iterations in each of them cost far less than another substep.
constexpr int ChainVelocityIterations = 10;
constexpr int ChainPositionIterations = 4;

b2Body& CreateGround(b2World& world) {
    const b2BodyDef fixed;
    return *world.CreateBody(&fixed);
}

int DepthOf(const BodyDriver* body) {
    int depth = 0;
    // Counts every object above, with or without a body; a root has depth 0.
    for (const Object* above = body->rigidbody.object.Parent(); above; above = above->Parent()) ++depth;
    return depth;
}

}  // namespace

// `ground` is made in `world`, so `world` has to stay declared before it.
Simulation::Simulation() : world(ToBox2D(Physics2D::DefaultGravity)), ground(CreateGround(world)) {
    layerMatrix.fill(LayerMask::All());
    // Shapes grow, walls vanish and gravity turns; a sleeping body would miss each of those.
    world.SetAllowSleeping(false);
    // Otherwise Box2D would drop the forces after the first substep; `Solve` clears them after the
    // last.
    world.SetAutoClearForces(false);
    world.SetContactFilter(this);
    world.SetContactListener(&contacts);
    World::Current().Schedule(Phase::Physics, *this, [this] { Step(); });
}

void Simulation::Add(BodyDriver& body) {
    bodies.push_back(&body);
    MarkBodiesUnsorted();
}

void Simulation::Remove(BodyDriver& body) {
    std::erase(bodies, &body);
    // The joints stay in the list, so their `Sync` can make them again when the body returns.
    for (JointLink* joint : joints)
        if (joint->Holds(body)) joint->Release();
}

void Simulation::Remove(ColliderFixtures& collider) {
    std::erase(colliders, &collider);
    collider.Detach();
    // Exits go last, so handlers run when the collider is already off the list.
    contacts.EndAll(collider);
}

void Simulation::Remove(JointLink& joint) {
    std::erase(joints, &joint);
    joint.Release();
}

bool Simulation::LayersCollide(int first, int second) const {
    // The first test also guards the array index, so a layer out of range collides with nothing.
    return LayerMask::All().Contains(first) && layerMatrix[first].Contains(second);
}

void Simulation::SetLayersCollide(int first, int second, bool collide) {
    if (!LayerMask::All().Contains(first) || !LayerMask::All().Contains(second))
        return Log::Error("There is no pair of physics layers {} and {}", first, second);
    if (LayersCollide(first, second) == collide) return;
    // Both rows change, which keeps the matrix symmetric: for layers 2 and 5, row 2 changes bit 5
    // and row 5 bit 2.
    for (auto [row, column] : {std::pair(first, second), std::pair(second, first)})
        layerMatrix[row] =
            collide ? layerMatrix[row] | LayerMask::Of(column) : layerMatrix[row] & ~LayerMask::Of(column);
    // Box2D does not ask the filter again about contacts it already has, so the next `Step`
    // refilters every collider.
    matrixChanged = true;
}

bool Simulation::LayersMeet(const ColliderFixtures& first, const ColliderFixtures& second) const {
    return LayersCollide(first.collider.object.Layer(), second.collider.object.Layer());
}

bool Simulation::ShouldCollide(b2Fixture* first, b2Fixture* second) {
    const ColliderFixtures& a = ColliderFixtures::Of(*first);
    const ColliderFixtures& b = ColliderFixtures::Of(*second);
    // Triggers never make Box2D contacts; `FindTriggerOverlaps` deals with them.
    return !a.collider.IsTrigger() && !b.collider.IsTrigger() && LayersMeet(a, b);
}

void Simulation::SyncTransforms() {
    // Bodies go first because a collider's shapes are placed relative to its body.
    for (BodyDriver* body : bodies) body->ReadTransform();
    for (ColliderFixtures* collider : colliders) collider->Sync();
}

void Simulation::Step() {
    // Forces added while stepping is off are thrown away, or they would pile up and act all at
    // once later.
    if (!stepping) return world.ClearForces();
    const float seconds = Time::FixedDelta();

    if (!bodiesSorted) SortBodies();
    SyncTransforms();
    if (std::exchange(matrixChanged, false))
        for (ColliderFixtures* collider : colliders) collider->Refilter();
    // Joints come after the transforms, as they work out their anchors from where the bodies now
    // are.
    for (JointLink* joint : joints) joint->Sync();
    for (BodyDriver* body : bodies) body->BeforeStep(seconds);

    // Has to come before solving, which is when `PreSolve` marks the touches as seen.
    contacts.BeginStep();
    Solve(seconds);
    for (BodyDriver* body : bodies) body->AfterStep();
    FindTriggerOverlaps();
    contacts.Deliver();
}

void Simulation::Solve(float seconds) {
    if (std::ranges::any_of(joints, &JointLink::IsChainLink)) {
        // A step of 0.02 s becomes two of 0.01 s, so the time covered is the same. One chain link
        // is enough to substep the whole world.
        for (int i = 0; i < ChainSubsteps; ++i)
            world.Step(seconds / float(ChainSubsteps), ChainVelocityIterations, ChainPositionIterations);
    } else {
        world.Step(seconds, VelocityIterations, PositionIterations);
    }
    world.ClearForces();
}

void Simulation::SortBodies() {
    // A stable sort keeps bodies of equal depth in their former order, so the steps stay
    // repeatable.
    std::ranges::stable_sort(bodies, {}, DepthOf);
    bodiesSorted = true;
}

// Box2D's own sensors notice dynamic bodies only.
void Simulation::FindTriggerOverlaps() {
    for (ColliderFixtures* trigger : colliders) {
        if (!trigger->collider.IsTrigger()) continue;
        const auto accepts = [&](const ColliderFixtures& other) {
            // Two colliders without a rigidbody never notice each other, nor do two on the same
            // body.
            return (trigger->HasRigidbody() || other.HasRigidbody()) && !trigger->SharesBodyWith(other) &&
                   LayersMeet(*trigger, other);
        };
        // Two triggers find each other from both sides, and several fixtures may report one pair;
        // `contacts` keeps a single touch for them. No handler runs here, so `colliders` does not
        // change under the loop.
        ForEachOverlap(*trigger, accepts, [&](ColliderFixtures& other) { contacts.NoteOverlap(*trigger, other); });
    }
}

}  // namespace Engine
