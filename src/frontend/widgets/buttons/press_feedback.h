#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer/pointer_handler.h"
#include "frontend/forward.h"

// For a plain button on the same object. The kit's buttons give under the finger by themselves.
namespace Gonflo {

/// Shrinks with a bounce while it is held, and ticks when it is clicked.
class Clicking : public Engine::PointerHandler {
public:
    bool haveHaptic = true;
    float scaleLess = 0.9f;
    float scale = 1;

    void OnPointerDown(const Engine::Pointer&) override;
    void OnPointerUp(const Engine::Pointer&) override;

private:
    void Start() override;
};

/// Shrinks its target while it is held, also while the game is paused.
class ButtonTween : public Engine::PointerHandler {
public:
    Engine::Ref<Engine::Object> target = object;
    /// While a button is given, nothing moves unless it is interactable.
    Engine::Ref<Engine::Button> button;

    void OnPointerDown(const Engine::Pointer&) override;
    void OnPointerUp(const Engine::Pointer&) override;

private:
    void Awake() override { startScale = target->transform.LocalScale(); }
    void OnEnable() override { SetTween(); }
    void OnDisable() override { tween.Kill(); }

    void SetTween();
    bool Responds() const;

    Engine::Tween tween;
    Engine::Vec3 startScale{1};
};

}  // namespace Gonflo
