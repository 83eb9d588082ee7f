#pragma once

#include "engine/core/component.h"
#include "engine/physics/contact_listener.h"

namespace Gonflo {

/// A beam along its object's x that reaches to the first wall or crate, and pops any balloon in it.
class LaserKill : public Engine::Component, public Engine::ContactListener {
public:
    /// The emitter stands at `root`, which must be clear of the walls.
    static LaserKill& Build(Engine::Object& root);

    Engine::Vec2 Direction() const;
    void OnTriggerEnter(const Engine::Contact2D& contact) override;

private:
    void Update() override;
};

}  // namespace Gonflo
