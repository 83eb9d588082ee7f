#pragma once

#include "frontend/widgets/ui_panel_container.h"

namespace Gonflo {

class UIBandeauSuccessGameOver;
class UIButtonNextLevel;

/// Base of a panel that ends a level: a banner over a group of buttons.
class UIPanelLevelEndInterface : public UIPanelInterface {
public:
    /// The group in use.
    Engine::Ref<UIButtonNextLevel> selectedRevivePanel;

    void OnLevelCompleted(int level, bool success, int score);

protected:
    /// Hides the panel and its buttons.
    virtual void Setup();
    virtual void OnSuccess() {}
    virtual void OnGameOver() {}
    /// Brings them in.
    virtual void DoAnimPanel();

    Engine::Ref<UIBandeauSuccessGameOver> uiBandeau;
};

}  // namespace Gonflo
