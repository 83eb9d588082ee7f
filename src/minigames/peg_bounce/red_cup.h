#pragma once

#include "engine/core/core.h"
#include "engine/core/json.h"
#include "engine/physics/contact_listener.h"

namespace Gonflo {

/// The cup under the pegs, which may slide to and fro. It gives back the move of a ball that it catches.
class RedCup : public Engine::Component, public Engine::ContactListener {
public:
    Engine::Vec2 size{2.4f, 1.3f};

    /// From a board's "cup". Throws `JsonError`.
    static RedCup& Build(Engine::Object& root, const Engine::Json& entry);

    void OnTriggerEnter(const Engine::Contact2D& contact) override;

private:
    Engine::Ref<Engine::Object> sparkles;
};

}  // namespace Gonflo
