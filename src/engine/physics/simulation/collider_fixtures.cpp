/*
 * Builds a collider's Box2D fixtures and keeps them matching its shape and transform. Sync does
 * the work: it finds a body if there is none, compares the shape's placement on that body with the
 * last one, and resizes or rebuilds the fixtures only when something differs. A collider under an
 * active Rigidbody2D shares the driver's body; otherwise it owns a static one. Detach undoes the
 * attachment, and the next Sync starts over.
 */
#include "engine/physics/simulation/collider_fixtures.h"

#include "engine/physics/simulation/body_driver.h"
#include "engine/physics/simulation/simulation.h"

namespace Engine {

ColliderFixtures::ColliderFixtures(Collider2D& collider)
    : collider(collider), simulation(Use<Simulation>()), id(simulation.NextColliderId()) {}

ColliderFixtures::~ColliderFixtures() {
    Detach();
}

void ColliderFixtures::Sync() {
    if (!body) Attach();
    if (!reshaped && collider.transform.Revision() == seenRevision) return;
    AcceptTransform();

    // A static body of its own follows the collider's transform, and must do so before Placement
    // measures against it.
    if (const Pose pose = Pose::Of(collider.transform); !driver && pose.IsSound()) pose.Place(*body);
    const ShapePlacement current = Placement();
    // An object that moves as a whole with its body keeps the same placement, so its fixtures and
    // contacts stay.
    if (!reshaped && current.Matches(placement)) return;
    placement = current;
    reshaped = false;

    ShapeList& shapes = simulation.scratchShapes;
    shapes.Reset(placement);
    collider.Describe(shapes);
    if (!ResizeInPlace(shapes)) Rebuild(shapes);
    MarkMassStale();
}

BodyDriver* ColliderFixtures::FindDriver() const {
    Rigidbody2D* rigidbody = collider.AttachedBody();
    return rigidbody && rigidbody->IsActiveAndEnabled() ? &BodyDriver::Of(*rigidbody) : nullptr;
}

void ColliderFixtures::Attach() {
    driver = FindDriver();
    // New bodies have no fixtures of this collider yet, so Sync must not return early.
    reshaped = true;
    // Null when the body is on the collider's own object, so that Listeners does not add that
    // object's components twice.
    bodyObject = driver && &driver->rigidbody.object != &collider.object ? &driver->rigidbody.object : nullptr;
    if (driver) {
        driver->colliders.push_back(this);
        body = &driver->body;
    } else {
        const b2BodyDef fixed;
        body = simulation.world.CreateBody(&fixed);
    }
}

// Does nothing when already detached. The mass is marked while the driver is still known, and a
// static body goes with the collider that made it.
void ColliderFixtures::Detach() {
    if (!body) return;
    DestroyFixtures();
    MarkMassStale();
    if (driver)
        std::erase(driver->colliders, this);
    else
        simulation.world.DestroyBody(body);
    body = nullptr;
    driver = nullptr;
}

void ColliderFixtures::DetachIfBodyChanged() {
    if (FindDriver() != driver) Detach();
}

// Measures the collider's origin and axes in the body's frame. GetLocalVector only rotates, so the
// body's position is subtracted first: for a body at (5, 0) turned by 90 degrees, an origin at (5,
// 2) becomes (2, 0).
ShapePlacement ColliderFixtures::Placement() const {
    const Mat4& toWorld = collider.transform.LocalToWorld();
    const Vec3 scale = glm::abs(collider.transform.WorldScale());
    const auto toBody = [this](Vec2 vector) { return ToVec2(body->GetLocalVector(ToBox2D(vector))); };
    const Vec2 origin = MultiplyPoint(toWorld, Vec3(collider.Offset(), 0));
    return {toBody(origin - ToVec2(body->GetPosition())), toBody(toWorld[0]), toBody(toWorld[1]),
            std::max(scale.x, scale.y)};
}

// Keeping the fixtures keeps their contacts, and with them the forces that hold a pile at rest.
bool ColliderFixtures::ResizeInPlace(const ShapeList& shapes) {
    // The same number and types of shapes are needed, because the casts below write straight into
    // the existing fixtures, circles first and then polygons.
    if (shapes.Count() != fixtures.size()) return false;
    for (std::size_t i = 0; i < fixtures.size(); ++i)
        if (fixtures[i]->GetType() != shapes[i].GetType()) return false;

    auto fixture = fixtures.begin();
    for (const auto& circle : shapes.circles) *static_cast<b2CircleShape*>((*fixture++)->GetShape()) = circle;
    for (const auto& polygon : shapes.polygons) *static_cast<b2PolygonShape*>((*fixture++)->GetShape()) = polygon;
    // Box2D does not notice a shape overwritten in place.
    RefreshProxies(*body);
    return true;
}

void ColliderFixtures::Rebuild(const ShapeList& shapes) {
    DestroyFixtures();
    b2FixtureDef definition;
    // Leads from a fixture back to this object in `Of`, so the object must keep its address while
    // it has fixtures.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    // No density is given, because BodyDriver::ApplyMass works out the mass.
    definition.friction = collider.Material().friction;
    definition.restitution = collider.Material().bounciness;
    for (std::size_t i = 0; i < shapes.Count(); ++i) {
        definition.shape = &shapes[i];
        // Box2D copies the shape, so the shared scratch list can be used again.
        fixtures.push_back(body->CreateFixture(&definition));
    }
}

void ColliderFixtures::DestroyFixtures() {
    for (b2Fixture* fixture : fixtures) body->DestroyFixture(fixture);
    fixtures.clear();
}

void ColliderFixtures::Refilter() {
    for (b2Fixture* fixture : fixtures) fixture->Refilter();
    if (body) RefreshProxies(*body);
}

void ColliderFixtures::ApplyMaterial() {
    if (!body) return;
    for (b2Fixture* fixture : fixtures) {
        fixture->SetFriction(collider.Material().friction);
        fixture->SetRestitution(collider.Material().bounciness);
    }
    // A contact keeps the friction and bounciness mixed when it began, so those already touching
    // must mix them again.
    for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) {
        edge->contact->ResetFriction();
        edge->contact->ResetRestitution();
    }
}

void ColliderFixtures::MarkMassStale() {
    if (driver) driver->MarkMassStale();
}

// Searches the components again only when a stamp has changed. The list is rebuilt in place, so a
// later call can change it under a caller still walking it.
const std::vector<ColliderFixtures::Listener>& ColliderFixtures::Listeners() {
    const std::array<const Object*, 2> hosts{&collider.object, bodyObject.Get()};
    std::array<ComponentStamp, 2> stamps{};
    // A missing host or one without components keeps the zero stamp.
    for (std::size_t i = 0; i < hosts.size(); ++i)
        if (hosts[i] && !hosts[i]->Components().empty())
            stamps[i] = {hosts[i]->Components().size(), hosts[i]->Components().back()->InstanceId()};
    if (stamps == listenerStamps) return listeners;

    listenerStamps = stamps;
    listeners.clear();
    for (const Object* host : hosts) {
        if (!host) continue;
        for (Component* component : host->Components())
            if (auto* notices = dynamic_cast<ContactListener*>(component)) listeners.push_back({component, notices});
    }
    return listeners;
}

}  // namespace Engine
