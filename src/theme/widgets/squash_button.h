#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/label.h"
#include "theme/widgets/button_tween.h"

namespace Theme {

/// A button that gives under the finger and grows back, and fades while it is not interactable.
class SquashButton : public Engine::Button {
public:
    /// Holds all that is seen. Only this squashes, so the button's own scale is free for tweens.
    Engine::Ref<Engine::Object> body;
    /// Null on a bare button.
    Engine::Ref<Engine::Label> label;
    /// Squashes `body`. A button with another press of its own switches it off.
    Engine::Ref<ButtonTween> press;

    SquashButton();

    void OnPointerClick(const Engine::Pointer& pointer) override;

protected:
    virtual void ShowInteractable();
};

}  // namespace Theme
