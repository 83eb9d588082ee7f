#pragma once

#include "engine/core/core.h"
#include "engine/physics/contact_listener.h"

namespace Gonflo {

/// Makes the body under its object dynamic when a balloon of the room in play first touches it.
class RigidbodyActivation : public Engine::Component, public Engine::ContactListener {
public:
    bool activateWithBalloons = true;

    /// A boulder that hangs in the air until then.
    static RigidbodyActivation& BuildBoulder(Engine::Object& root, float radius);

    void OnCollisionEnter(const Engine::Contact2D& contact) override;
};

}  // namespace Gonflo
