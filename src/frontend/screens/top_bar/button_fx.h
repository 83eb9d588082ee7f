#pragma once

#include "engine/core/component.h"

namespace Gonflo {

/// The sound switch.
class ButtonFX : public Engine::Component {
public:
    /// Shown while sound is on, and while it is off.
    Engine::Ref<Engine::Object> imageYES;
    Engine::Ref<Engine::Object> imageNO;

    void OnClicked();

private:
    void Start() override;

    void ActivationLogic();
    void ShowState();
};

}  // namespace Gonflo
