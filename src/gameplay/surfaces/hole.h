#pragma once

#include "engine/core/core.h"
#include "engine/physics/contact_listener.h"

namespace Gonflo {

class Balloon;

/// Swallows a released balloon that lies wholly inside it.
class Hole : public Engine::Component, public Engine::ContactListener {
public:
    /// What counts as inside. Without one, all that touches the trigger does.
    Engine::Ref<Engine::Collider2D> overlapCollider;

    /// A round pit.
    static Hole& Build(Engine::Object& root, float radius);

    void OnTriggerEnter(const Engine::Contact2D& contact) override;
    void OnTriggerStay(const Engine::Contact2D& contact) override { OnTriggerEnter(contact); }

private:
    bool Holds(const Balloon& balloon) const;
    void Swallow(Balloon& balloon);
};

}  // namespace Gonflo
