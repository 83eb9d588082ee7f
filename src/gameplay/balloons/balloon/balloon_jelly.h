#pragma once

#include "engine/core/component.h"
#include "engine/physics/contact_listener.h"

namespace Gonflo {

/// Squashes what is seen of a body when it bumps into something. The collider keeps its shape.
class BalloonJelly : public Engine::Component, public Engine::ContactListener {
public:
    explicit BalloonJelly(Engine::Object& shape) : shape(shape) {}

    void OnCollisionEnter(const Engine::Contact2D& contact) override;

private:
    void OnDisable() override;
    Engine::Routine Wobble(float squash);

    Engine::Ref<Engine::Object> shape;
    Engine::RoutineHandle wobble;
};

}  // namespace Gonflo
