#pragma once

#include "engine/core/component.h"
#include "frontend/forward.h"

namespace Gonflo {

/// The lives and the time to the next one. It keeps out of the way while a level is played, and the reworked map does
/// without it.
class LifeEnergyCounter : public Engine::Component {
public:
    static LifeEnergyCounter& Build(Engine::Object& root);

    /// "2:05", and "125:07" beyond an hour.
    static std::string Countdown(float seconds);

private:
    void Awake() override;
    void OnEnable() override { UpdateVisual(); }
    void Update() override { UpdateVisual(); }
    void Initialize();
    void Show();
    void Hide() { object.SetActive(false); }
    void UpdateVisual();
    void Beat();

    Engine::Ref<Engine::Label> lifeCounter;
    Engine::Ref<Engine::Label> timeToRegen;
    Engine::Ref<Engine::Image> lifeIcon;
    bool showsInfinity = false;
};

}  // namespace Gonflo
