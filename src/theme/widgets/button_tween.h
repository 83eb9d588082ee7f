#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"

namespace Theme {

/// Shrinks its target while the finger holds its object, also while the game is paused, and lets it grow back on
/// release. It is the press of every button of the kit.
class ButtonTween : public Engine::PointerHandler {
public:
    static constexpr float SCALE = 0.9f;
    static constexpr float DURATION = 0.1f;

    /// Its own object when null.
    Engine::Ref<Engine::Object> target;
    Engine::Ref<Engine::Control> button;
    /// On, nothing moves while `button` cannot be used: not interactable, or held back by a canvas group.
    bool useButtonInteractable = false;

    /// The target is taken as it wakes, which may be at once.
    explicit ButtonTween(Engine::Ref<Engine::Object> target = {}, Engine::Ref<Engine::Control> button = {},
                         bool useButtonInteractable = false)
        : target(std::move(target)), button(std::move(button)), useButtonInteractable(useButtonInteractable) {}

    void OnPointerDown(const Engine::Pointer&) override;
    void OnPointerUp(const Engine::Pointer&) override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { KillTween(); }

    void SetTween();
    void KillTween();
    bool Responds() const;

    Engine::Tween tween;
    Engine::Vec3 startScale{1};
};

}  // namespace Theme
