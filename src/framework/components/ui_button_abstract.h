#pragma once

#include "engine/ui/canvas/canvas_group.h"

namespace Gonflo {

class MenuManagerSettings;

/// Base of a button that appears at once and fades away.
class UIButtonAbstract : public Engine::Component {
public:
    Engine::Ref<Engine::CanvasGroup> canvasGroup = object.GetOrAdd<Engine::CanvasGroup>();

    /// A template, so that only its callers need the game's header.
    template <class Asset = MenuManagerSettings>
    static Asset& Settings() {
        return Asset::Instance();
    }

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
