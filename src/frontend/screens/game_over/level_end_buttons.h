#pragma once

#include "engine/core/component.h"
#include "framework/components/ui_button_abstract.h"
#include "frontend/forward.h"

namespace Gonflo {

/// Ends a survival round or a mini-game that was lost, for the button that then leads home.
class ButtonHomeGameOverSurvivalModeOnly : public Engine::Component {
public:
    void OnClicked();
};

/// Steps back one level, on the button of its object. It removes itself unless the menu settings ask for it.
class UIButtonReset : public UIButtonAbstract {
public:
    /// In the colours of the level-end buttons.
    void Setup() override;
    /// Fades in from nothing.
    void Show() override;
    void OnClicked() override;

private:
    void Awake() override;
};

}  // namespace Gonflo
