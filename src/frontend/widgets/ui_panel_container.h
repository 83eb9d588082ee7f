#pragma once

#include "engine/core/component.h"
#include "frontend/forward.h"

namespace Gonflo {

/// Holds all that is seen of a panel, so that the panel itself stays active and hears its events while hidden.
class UIPanelContainer : public Engine::Component {
public:
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::Object> panelObject;

    /// Adds a container that fills `panel`.
    static UIPanelContainer& AddTo(Engine::Object& panel);

    void Show(float alpha = 1, bool interactable = true, bool blocksRaycasts = true);
    void Hide();
};

/// Base of the panels of a level.
class UIPanelInterface : public Engine::Component {
public:
    Engine::Ref<UIPanelContainer> container;
};

}  // namespace Gonflo
