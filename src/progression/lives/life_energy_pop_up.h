#pragma once

#include <functional>

#include "engine/core/component.h"
#include "frontend/forward.h"

namespace Gonflo {

/// Opens when play is to start and no life is left. It lasts for the run.
class LifeEnergyPopUp : public Engine::Component {
public:
    static LifeEnergyPopUp& Build(Engine::Object& root);

    /// `start` runs once the player goes on with a life. It may be empty.
    void Open(std::function<void()> start);

private:
    void Awake() override;
    void Update() override;
    void Continue();
    void AddLife();
    void AddGodMode();
    /// Gives up, which leads from a level to the map.
    void Close();

    std::function<void()> callback;
    Engine::Ref<Engine::Object> panel;
    Engine::Ref<Engine::Object> card;
    Engine::Ref<Engine::Image> heart;
    Engine::Ref<Engine::Label> lifeCounter;
    Engine::Ref<Engine::Label> caption;
    Engine::Ref<Engine::Label> timeToRegenText;
    /// The one gives way to the other once there is a life.
    Engine::Ref<Engine::Object> addLifeButton;
    Engine::Ref<Engine::Object> continueButton;
};

}  // namespace Gonflo
