#pragma once

#include "engine/ui/canvas/canvas_group.h"

namespace Engine {
class Box;
class DeclaredOverlap;
class Label;
}  // namespace Engine

namespace Gonflo {

/// The card that names the first lock's value before play starts, and then leaves through the top of the screen.
/// It never stops the finger: the first touch has to reach the level.
class GoalPanel : public Engine::UiComponent {
public:
    Engine::Ref<Engine::Label> goalText;

    /// `root` is a UI object that fills its canvas.
    static GoalPanel& Build(Engine::Object& root);

    /// Lifts the backdrop off the level. Only the first level keeps the card up while it waits.
    void Present();
    void Leave();
    void Dismiss();

private:
    void ResetCard();

    Engine::Ref<Engine::Box> imageBackground;
    Engine::Ref<Engine::CanvasGroup> container;
    /// On while the card leaves, passing over the room and into the padlock.
    Engine::Ref<Engine::DeclaredOverlap> leaving;
};

}  // namespace Gonflo
