#pragma once

#include <vector>

#include "engine/physics/collider_2d.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/simulation/shape_list.h"

namespace Engine {

class BodyDriver;
class Simulation;

/// A collider's presence in the simulation: its fixtures, the body they are on, and who hears of its contacts.
/// Changes are noted as they come and carried out by the next `Sync`.
class ColliderFixtures {
public:
    struct Listener {
        Ref<Component> component;
        ContactListener* notices;
    };

    Collider2D& collider;
    Simulation& simulation;
    /// Counts up in the order of creation.
    const std::uint32_t id;

    explicit ColliderFixtures(Collider2D& collider);
    ColliderFixtures(const ColliderFixtures&) = delete;
    ~ColliderFixtures();

    static ColliderFixtures& Of(const Collider2D& collider) { return *collider.fixtures; }
    static ColliderFixtures& Of(b2Fixture& fixture) {
        return *reinterpret_cast<ColliderFixtures*>(fixture.GetUserData().pointer);
    }

    void Sync();
    /// Drops the fixtures; the next `Sync` looks for a body again.
    void Detach();
    void DetachIfBodyChanged();
    void MarkReshaped() { reshaped = true; }
    /// Takes the transform as it is now as already synced, for when the body itself moved it.
    void AcceptTransform() { seenRevision = collider.transform.Revision(); }
    void Refilter();
    void ApplyMaterial();
    void MarkMassStale();

    const std::vector<b2Fixture*>& All() const { return fixtures; }
    bool HasRigidbody() const { return driver != nullptr; }
    bool SharesBodyWith(const ColliderFixtures& other) const { return body == other.body; }
    /// Those on the collider's object, then those on its body's.
    const std::vector<Listener>& Listeners();

private:
    /// Components are only ever appended, so the count and the last one tell whether an object's have changed.
    using ComponentStamp = std::pair<std::size_t, std::uint64_t>;

    BodyDriver* FindDriver() const;
    void Attach();
    ShapePlacement Placement() const;
    bool ResizeInPlace(const ShapeList& shapes);
    void Rebuild(const ShapeList& shapes);
    void DestroyFixtures();

    /// The driver's, or a static one of its own.
    b2Body* body = nullptr;
    BodyDriver* driver = nullptr;
    std::vector<b2Fixture*> fixtures;
    ShapePlacement placement;
    std::uint32_t seenRevision = 0;
    bool reshaped = true;

    /// Outlasts `Detach`, so that the exits reach whoever heard the enters.
    Ref<Object> bodyObject;
    std::vector<Listener> listeners;
    std::array<ComponentStamp, 2> listenerStamps{};
};

}  // namespace Engine
