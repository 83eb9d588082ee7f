#pragma once

#include "engine/core/component.h"

namespace Gonflo {

/// Holds the level still, and asks before the home button costs a life. It lasts for the run.
class LifeEnergyQuitPopUp : public Engine::Component {
public:
    static LifeEnergyQuitPopUp& Build(Engine::Object& root);

private:
    void Start() override;
    void Show();
    /// The period of infinite lives may end while the popup is open.
    void Update() override;
    void Continue();
    void Quit();

    Engine::Ref<Engine::Object> panel;
    Engine::Ref<Engine::Object> card;
    /// Hidden while lives are infinite, when `free` shows instead.
    Engine::Ref<Engine::Object> cost;
    Engine::Ref<Engine::Object> free;
};

}  // namespace Gonflo
