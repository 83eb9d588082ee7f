#pragma once

#include "engine/core/component.h"
#include "engine/physics/contact_listener.h"

namespace Gonflo {

/// A cactus that pops what touches it. The pop costs no move.
class Killer : public Engine::Component, public Engine::ContactListener {
public:
    bool onlyInflatingBalls = true;

    static Killer& Build(Engine::Object& root, float radius, bool onlyInflatingBalls);

    void OnCollisionEnter(const Engine::Contact2D& contact) override;
};

}  // namespace Gonflo
