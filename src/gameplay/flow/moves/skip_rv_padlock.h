#pragma once

#include "engine/core/core.h"

namespace Gonflo {

class Level;

/// The button beside the padlock that breaks the room's lock for a rewarded video.
class SkipRvPadlock : public Engine::Component {
public:
    /// Saved as 1 once a room has taught the button.
    static constexpr const char* TutorialShownKey = "HAMMER_RV_TUTOR_SHOWN";

    /// `root` is a UI object that fills the HUD's canvas.
    static SkipRvPadlock& Build(Engine::Object& root);
    /// Null outside a level, and when the cohort has no use for it.
    static Engine::Ref<SkipRvPadlock> Instance();

    bool IsShown() const { return isShown; }
    /// While a room's tip teaches the button, the tip alone shows and hides it.
    bool IsTaught() const { return isTaught; }
    void SetTaught(bool taught) { isTaught = taught; }
    /// Nothing is offered in a room without a rope.
    void Show();
    void Hide();
    /// Takes the button away, yet counts it as shown, so that `Show` does not bring it back.
    void ForceHide();
    void OnClicked();

    Engine::Object& Button() const { return *button; }

private:
    void Awake() override;
    void LateUpdate() override;
    void UnlockRope();

    Engine::Ref<Engine::Object> button;
    Engine::Ref<Level> room;
    /// How far, in screen pixels, the button stands above its place, clear of the numbers that crowd under it, on a
    /// screen of that size.
    float lift = 0;
    Engine::Vec2 liftedOn{};
    bool isShown = false;
    bool isTaught = false;
};

}  // namespace Gonflo
