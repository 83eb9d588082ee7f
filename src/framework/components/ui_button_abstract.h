#pragma once

#include "engine/ui/canvas/canvas_group.h"

namespace Gonflo {

/// Base of a button that appears at once and fades away.
class UIButtonAbstract : public Engine::Component {
public:
    Engine::Ref<Engine::CanvasGroup> canvasGroup = object.GetOrAdd<Engine::CanvasGroup>();

    virtual void Setup() {}
    virtual void Show();
    virtual void Hide();
    virtual void OnHideCompleted() { object.SetActive(false); }
    virtual Engine::CanvasGroup& GetCanvasGroup() { return *canvasGroup; }
    virtual void OnClicked() {}

protected:
    UIButtonAbstract() = default;
    void Start() override { Setup(); }
};

}  // namespace Gonflo
