#pragma once

#include "engine/core/component.h"
#include "engine/physics/contact_listener.h"

namespace Gonflo {

/// A key to the chest room, placed in a level. Whatever first touches it takes it.
class KeyCollectable : public Engine::Component, public Engine::ContactListener {
public:
    static KeyCollectable& Build(Engine::Object& root);

    void OnTriggerEnter(const Engine::Contact2D&) override;

private:
    Engine::Ref<Engine::Collider2D> keyCollider;
    Engine::Ref<Engine::Object> glow;
    Engine::Ref<Engine::Object> sparkle;
    Engine::Ref<Engine::Object> picture;
    bool collected = false;
};

}  // namespace Gonflo
