#pragma once

#include <memory_resource>
#include <unordered_map>
#include <vector>

#include "engine/physics/simulation/collider_fixtures.h"

namespace Engine {

/// Turns what touches in each step, fixture by fixture, into one enter, stays and one exit for each pair of colliders.
class ContactTracker final : public b2ContactListener {
public:
    void BeginStep();
    void NoteOverlap(ColliderFixtures& trigger, ColliderFixtures& other);
    /// Exits go first, so that a count of contacts never includes one that is over.
    void Deliver();
    /// Ends a collider's contacts and sends their exits at once. Safe inside a handler.
    void EndAll(const ColliderFixtures& collider);

private:
    using Notice = void (ContactListener::*)(const Contact2D&);

    struct Touch {
        /// Not to be followed once the touch has ended.
        std::array<ColliderFixtures*, 2> sides;
        std::uint64_t key;
        bool trigger;
        /// On its way through a one-way platform, which nobody hears of.
        bool passing = false;
        bool fresh = true;
        bool seen = false;
        bool ended = false;
        /// How many of each side's listeners have heard the enter.
        std::array<std::size_t, 2> told{};
        /// As the first side sees them.
        Vec2 point;
        Vec2 normal;
        Vec2 relativeVelocity;
    };

    void PreSolve(b2Contact* contact, const b2Manifold*) override;
    Touch& Find(ColliderFixtures& first, ColliderFixtures& second, bool trigger);
    static void Measure(Touch& touch, b2Contact& contact);
    static void Announce(Touch& touch);
    static void End(Touch& touch);
    static void Tell(const Touch& touch, int side, std::size_t listenerIndex, Notice notice);

    std::pmr::unsynchronized_pool_resource pool;
    std::pmr::unordered_map<std::uint64_t, Touch> byPair{&pool};
    /// In the order they began, which makes the order of notices repeatable.
    std::vector<Touch*> touches;
};

}  // namespace Engine
