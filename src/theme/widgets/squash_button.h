#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/label.h"

namespace Theme {

/// A button that gives under the finger and springs back, and fades while it is not interactable.
class SquashButton : public Engine::Button {
public:
    /// Holds all that is seen. Only this squashes, so the button's own scale is free for tweens.
    Engine::Ref<Engine::Object> body;
    /// Null on a bare button.
    Engine::Ref<Engine::Label> label;

    SquashButton();

    void OnPointerClick(const Engine::Pointer& pointer) override;

protected:
    virtual void ShowInteractable();

private:
    void OnEnable() override { SetSquash(0); }
    Engine::Routine Press();
    Engine::Routine SpringBack();
    void Animate(Engine::Routine routine);
    void SetSquash(float amount);

    float squash = 0;
    Engine::RoutineHandle animation;
};

}  // namespace Theme
