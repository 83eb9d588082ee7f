#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "frontend/forward.h"

namespace Gonflo {

/// An offer's card over a dim, outside the frame. It fades in and out, and wakes hidden.
class PopupCard : public Engine::Component {
public:
    Engine::Ref<Engine::Object> panel;
    Engine::Ref<Engine::Object> icon;

    /// With its title, its icon and a close button.
    static PopupCard& Build(Engine::Object& root, std::string_view title, std::string_view art);

    void SetPopupState(bool state);
    bool IsPopupDisplayed() const;

    /// It must have hidden itself before a controller that wakes with it can show it.
    int ExecutionOrder() const override { return -1; }

private:
    void Awake() override { SetPopupState(false); }

    Engine::Ref<Engine::CanvasGroup> group;
};

}  // namespace Gonflo
