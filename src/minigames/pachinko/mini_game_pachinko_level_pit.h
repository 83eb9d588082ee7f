#pragma once

#include "engine/core/core.h"
#include "engine/core/json.h"
#include "engine/physics/contact_listener.h"

namespace Engine {
class WorldText;
}

namespace Gonflo {

/// Swallows the balloons that reach it. A good one counts their values down, and leaves at 0.
class MiniGamePachinkoLevelPit : public Engine::Component, public Engine::ContactListener {
public:
    bool goodPit = false;

    /// From an entry of a board's "pits". Throws `JsonError`.
    static MiniGamePachinkoLevelPit& Build(Engine::Object& root, const Engine::Json& entry);

    int CurrentValue() const { return currentValue; }
    bool Cleared() const { return currentValue <= 0; }
    void UpdateValue(int value);

    void OnTriggerEnter(const Engine::Contact2D& contact) override;

private:
    void Start() override;
    void AddGuard(const Engine::Json& turn, float radius);
    Engine::Routine RotatePit();

    Engine::Ref<Engine::Object> face;
    Engine::Ref<Engine::WorldText> valueText;
    int currentValue = 0;
    /// A bar that goes round the pit step by step; may be null.
    Engine::Ref<Engine::Object> guard;
    float rotationAngle = 90;
    float rotationDuration = 1;
    float rotationDelay = 0;
};

}  // namespace Gonflo
