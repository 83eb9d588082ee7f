/*
 * Gathers what touches during a physics step and turns it into listener calls afterwards.
 * `PreSolve`, called by Box2D, and `NoteOverlap`, for triggers, both mark a pair's `Touch` as seen
 * through `Find`; `Deliver` then ends the unseen ones, announces the fresh ones and sends stays to
 * the rest. `BeginStep` has to run before each step, since it clears the marks and is where ended
 * touches are erased. The map owns the touches and the vector points into it, so both must change
 * together.
 */
#include "engine/physics/simulation/contact_tracker.h"

namespace Engine {
namespace {

/// A one-way platform stops what meets it within about 84 degrees of its solid side.
constexpr float LeastOneWayAlignment = 0.1f;
// Stands in `told` once a side's enters are all sent. Listeners added later then count as told
// too, and `End` cuts the number down to the list's current size.
constexpr std::size_t Everyone = SIZE_MAX;

bool LetsThrough(const Collider2D& platform, Vec2 towardsOther) {
    if (!platform.OneWay()) return false;
    const Vec2 solidSide = MultiplyVector(platform.transform.LocalToWorld(), {*platform.OneWay(), 0});
    // Something straight in front of the solid side gives 1 and is stopped; something behind it
    // gives -1 and passes.
    return glm::dot(Normalized(solidSide), towardsOther) < LeastOneWayAlignment;
}

}  // namespace

void ContactTracker::BeginStep() {
    std::erase_if(touches, [this](Touch* touch) {
        touch->seen = false;
        if (!touch->ended) return false;
        // The key is copied because `erase` takes a reference, and this one lies inside the
        // element that goes.
        byPair.erase(std::uint64_t(touch->key));
        return true;
    });
}

ContactTracker::Touch& ContactTracker::Find(ColliderFixtures& first, ColliderFixtures& second, bool trigger) {
    // The smaller id goes into the high half, so ids 7 and 3 make the same key in either order.
    const std::uint64_t key = std::uint64_t(std::min(first.id, second.id)) << 32 | std::max(first.id, second.id);
    if (const auto known = byPair.find(key); known != byPair.end()) return known->second;
    Touch& touch = byPair.emplace(key, Touch{{&first, &second}, key, trigger}).first->second;
    // The pointer stays good when the map grows, because an unordered_map never moves its
    // elements.
    touches.push_back(&touch);
    return touch;
}

void ContactTracker::NoteOverlap(ColliderFixtures& trigger, ColliderFixtures& other) {
    Find(trigger, other, true).seen = true;
}

// No body sleeps, so Box2D calls this in every step for every pair of fixtures that touch.
void ContactTracker::PreSolve(b2Contact* contact, const b2Manifold*) {
    Touch& touch =
        Find(ColliderFixtures::Of(*contact->GetFixtureA()), ColliderFixtures::Of(*contact->GetFixtureB()), false);
    // Only a pair's first fixture contact in a step is measured. Whether it passes is settled
    // while the touch is fresh, so a body halfway through a platform is not caught when the normal
    // turns.
    if (!std::exchange(touch.seen, true)) {
        Measure(touch, *contact);
        if (touch.fresh)
            touch.passing = LetsThrough(touch.sides[0]->collider, -touch.normal) ||
                            LetsThrough(touch.sides[1]->collider, touch.normal);
    }
    // Box2D enables a contact again at each update, so this has to be repeated in every call.
    if (touch.passing) contact->SetEnabled(false);
}

void ContactTracker::Measure(Touch& touch, b2Contact& contact) {
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    // Box2D's normal points from A to B. The sign makes it point from the second side to the first
    // whichever fixture is A, and makes the velocity that of the second side relative to the
    // first.
    const float sign = touch.sides[0] == &ColliderFixtures::Of(*contact.GetFixtureB()) ? 1 : -1;
    touch.point = ToVec2(manifold.points[0]);
    touch.normal = ToVec2(manifold.normal) * sign;
    touch.relativeVelocity = sign * ToVec2(contact.GetFixtureA()->GetBody()->GetLinearVelocity() -
                                           contact.GetFixtureB()->GetBody()->GetLinearVelocity());
}

void ContactTracker::Deliver() {
    // Handlers may call `EndAll` during these loops. It only flags touches and leaves the vector
    // alone, so the iteration stays valid.
    for (Touch* touch : touches)
        if (!touch->seen) End(*touch);
    for (Touch* touch : touches) {
        const bool fresh = std::exchange(touch->fresh, false);
        // A passing touch keeps `told` at zero, so it gets no exit either.
        if (touch->passing) continue;
        if (fresh) {
            Announce(*touch);
            continue;
        }
        const Notice stay = touch->trigger ? &ContactListener::OnTriggerStay : &ContactListener::OnCollisionStay;
        for (int side : {0, 1})
            for (std::size_t i = 0; !touch->ended && touch->told[side] && i < touch->sides[side]->Listeners().size();
                 ++i)
                Tell(*touch, side, i, stay);
    }
}

void ContactTracker::Announce(Touch& touch) {
    const Notice enter = touch.trigger ? &ContactListener::OnTriggerEnter : &ContactListener::OnCollisionEnter;
    const auto isOver = [&] {
        // `ended` is tested first, because the sides must not be followed after that.
        return touch.ended || touch.sides[0]->collider.object.IsBeingDestroyed() ||
               touch.sides[1]->collider.object.IsBeingDestroyed();
    };
    for (int side : {0, 1}) {
        // The count goes up before the handler runs. If the second of three listeners ends the
        // contact, `told` is 2: the first two hear the exit and the third hears nothing.
        std::size_t& told = touch.told[side];
        while (!isOver() && told < touch.sides[side]->Listeners().size()) Tell(touch, side, told++, enter);
        if (!isOver()) told = Everyone;
    }
}

void ContactTracker::EndAll(const ColliderFixtures& collider) {
    for (Touch* touch : touches)
        if (touch->sides[0] == &collider || touch->sides[1] == &collider) End(*touch);
}

void ContactTracker::End(Touch& touch) {
    // The flag is set before any exit is sent, so a handler that ends the same touch again does
    // not send them twice.
    if (std::exchange(touch.ended, true)) return;
    const Notice exit = touch.trigger ? &ContactListener::OnTriggerExit : &ContactListener::OnCollisionExit;
    for (int side : {0, 1})
        for (std::size_t i = 0; i < std::min(touch.told[side], touch.sides[side]->Listeners().size()); ++i)
            Tell(touch, side, i, exit);
}

void ContactTracker::Tell(const Touch& touch, int side, std::size_t listenerIndex, Notice notice) {
    // Copied, so that a handler which changes the list does not pull the listener from under its
    // own call.
    const ColliderFixtures::Listener listener = touch.sides[side]->Listeners()[listenerIndex];
    // What is being torn down may lean on things that have gone before it.
    if (!listener.component || listener.component->object.IsBeingDestroyed()) return;
    const float sign = side == 0 ? 1 : -1;
    const Contact2D contact{touch.sides[side]->collider, touch.sides[1 - side]->collider, touch.point,
                            touch.normal * sign, touch.relativeVelocity * sign};
    Log::Guarded([&] { (listener.notices->*notice)(contact); });
}

}  // namespace Engine
