#pragma once

#include "engine/core/component.h"
#include "frontend/forward.h"

namespace Gonflo {

/// Ends a survival round or a mini-game that was lost, for the button that then leads home.
class ButtonHomeGameOverSurvivalModeOnly : public Engine::Component {
public:
    void OnClicked();
};

/// Steps back one level. It removes itself unless the menu settings ask for it.
class UIButtonReset : public Engine::Component {
public:
    void OnClicked();

private:
    void Awake() override;
};

}  // namespace Gonflo
