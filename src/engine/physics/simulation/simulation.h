#pragma once

#include <array>
#include <vector>

#include "engine/physics/simulation/contact_tracker.h"

namespace Engine {

class JointLink;

/// The Box2D world and the bodies, colliders and joints that are enabled in it.
class Simulation final : public Tracked, private b2ContactFilter {
public:
    static constexpr int VelocityIterations = 8;
    static constexpr int PositionIterations = 3;

    ContactTracker contacts;
    b2World world;
    /// A static body without shapes at the origin, for joints that hold on to the world.
    b2Body& ground;
    ShapeList scratchShapes;
    bool stepping = true;

    Simulation();

    std::uint32_t NextColliderId() { return ++lastColliderId; }
    void Add(BodyDriver& body);
    void Remove(BodyDriver& body);
    void MarkBodiesUnsorted() { bodiesSorted = false; }
    void Add(ColliderFixtures& collider) { colliders.push_back(&collider); }
    void Remove(ColliderFixtures& collider);
    void Add(JointLink& joint) { joints.push_back(&joint); }
    void Remove(JointLink& joint);

    bool LayersCollide(int first, int second) const;
    void SetLayersCollide(int first, int second, bool collide);
    void SyncTransforms();

    /// Calls `visit(b2Fixture&)` for each fixture that may reach into `area`.
    template <class Visit>
    void ForEachFixtureNear(const Rect& area, Visit visit) const {
        struct Visitor final : b2QueryCallback {
            Visit& visit;
            explicit Visitor(Visit& visit) : visit(visit) {}
            bool ReportFixture(b2Fixture* fixture) override {
                visit(*fixture);
                return true;
            }
        } visitor(visit);
        world.QueryAABB(&visitor, {ToBox2D(area.min), ToBox2D(area.max)});
    }

    /// Calls `visit(ColliderFixtures&)`, maybe more than once, for each other collider that `accepts` lets through
    /// and that overlaps this one.
    template <class Accepts, class Visit>
    void ForEachOverlap(const ColliderFixtures& collider, Accepts accepts, Visit visit) const {
        for (b2Fixture* own : collider.All()) {
            const b2AABB& box = own->GetAABB(0);
            ForEachFixtureNear({ToVec2(box.lowerBound), ToVec2(box.upperBound)}, [&](b2Fixture& near) {
                ColliderFixtures& other = ColliderFixtures::Of(near);
                if (&other != &collider && accepts(other) &&
                    b2TestOverlap(own->GetShape(), 0, near.GetShape(), 0, own->GetBody()->GetTransform(),
                                  near.GetBody()->GetTransform()))
                    visit(other);
            });
        }
    }

private:
    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override;
    bool LayersMeet(const ColliderFixtures& first, const ColliderFixtures& second) const;
    void Step();
    void Solve(float seconds);
    void SortBodies();
    void FindTriggerOverlaps();

    /// Parents before their children, the order in which transforms must be written.
    std::vector<BodyDriver*> bodies;
    bool bodiesSorted = true;
    std::vector<ColliderFixtures*> colliders;
    std::vector<JointLink*> joints;
    std::array<LayerMask, LayerMask::LayerCount> layerMatrix;
    bool matrixChanged = false;
    std::uint32_t lastColliderId = 0;
};

}  // namespace Engine
