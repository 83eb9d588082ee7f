/*
 * Passes changes to a collider on to its `ColliderFixtures`, and answers geometric questions from
 * the Box2D fixtures kept there. Setters store the new value first and then mark or refresh what
 * depends on it. Queries sync transforms before they look at any fixture, and combine the answers
 * of all fixtures, since one collider may have several. Enabling and disabling add the fixtures to
 * the simulation and remove them.
 */
#include "engine/physics/collider_2d.h"

#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/simulation/shape_geometry.h"
#include "engine/physics/simulation/simulation.h"

namespace Engine {
namespace {

const std::vector<b2Fixture*>& Synced(ColliderFixtures& fixtures) {
    fixtures.simulation.SyncTransforms();
    return fixtures.All();
}

}  // namespace

Collider2D::Collider2D() : fixtures(std::make_unique<ColliderFixtures>(*this)) {}

Collider2D::~Collider2D() = default;

void Collider2D::SetTrigger(bool trigger) {
    // Setting the same value again must not end standing contacts, which would make them report as
    // new.
    if (std::exchange(this->trigger, trigger) == trigger) return;
    fixtures->Refilter();
    fixtures->MarkMassStale();
    ReportContactsAgain();
}

void Collider2D::SetOffset(Vec2 offset) {
    this->offset = offset;
    Reshape();
}

void Collider2D::SetMaterial(PhysicsMaterial2D material) {
    // Negative values become 0: friction -1 and bounciness 0.5 are stored as 0 and 0.5.
    this->material = {std::max(0.f, material.friction), std::max(0.f, material.bounciness)};
    fixtures->ApplyMaterial();
}

// Starts at the collider's own object and climbs. A disabled body is passed over, so one higher up
// can still be found.
Rigidbody2D* Collider2D::AttachedBody() const {
    for (const Object* host = &object; host; host = host->Parent())
        if (auto* body = host->Get<Rigidbody2D>(); body && body->Enabled()) return body;
    return nullptr;
}

void Collider2D::ReportContactsAgain() {
    fixtures->simulation.contacts.EndAll(*fixtures);
}

bool Collider2D::ContainsPoint(Vec2 point) const {
    return std::ranges::any_of(Synced(*fixtures),
                               [&](b2Fixture* fixture) { return fixture->TestPoint(ToBox2D(point)); });
}

// Squared distances are enough for comparing. Without fixtures there is no candidate, and `point`
// comes back.
Vec2 Collider2D::ClosestPoint(Vec2 point) const {
    std::optional<Vec2> closest;
    for (const b2Fixture* fixture : Synced(*fixtures)) {
        const Vec2 candidate = ShapeGeometry::ClosestPoint(*fixture, point);
        if (!closest || SquaredLength(candidate - point) < SquaredLength(*closest - point)) closest = candidate;
    }
    return closest.value_or(point);
}

// Grows one box around all parts: (0, 0)-(1, 1) and (2, -1)-(3, 0) give (0, -1)-(3, 1).
Rect Collider2D::WorldBounds() const {
    std::optional<Rect> bounds;
    for (const b2Fixture* fixture : Synced(*fixtures)) {
        const Rect part = ShapeGeometry::BoundsOf(*fixture);
        bounds = bounds ? Rect{glm::min(bounds->min, part.min), glm::max(bounds->max, part.max)} : part;
    }
    return bounds.value_or(Rect::Around(transform.Position2D(), {}));
}

bool Collider2D::Overlaps(LayerMask layers) const {
    bool found = false;
    fixtures->simulation.SyncTransforms();
    // The filter turns down every further collider once one has been found, which spares the
    // remaining overlap tests.
    fixtures->simulation.ForEachOverlap(
        *fixtures,
        [&](const ColliderFixtures& other) { return !found && layers.Contains(other.collider.object.Layer()); },
        [&](const ColliderFixtures&) { found = true; });
    return found;
}

void Collider2D::Reshape() {
    fixtures->MarkReshaped();
}

void Collider2D::OnEnable() {
    fixtures->simulation.Add(*fixtures);
}

void Collider2D::OnDisable() {
    fixtures->simulation.Remove(*fixtures);
}

// Under a new parent the search in `AttachedBody` may end at a different body.
void Collider2D::OnParentChanged() {
    fixtures->DetachIfBodyChanged();
}

void Collider2D::OnLayerChanged() {
    fixtures->Refilter();
}

}  // namespace Engine
