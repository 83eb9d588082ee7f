#pragma once

#include "engine/core/component.h"

namespace Engine {
class Canvas;
}
namespace Theme {
class ChunkyButton;
}  // namespace Theme

namespace Gonflo {

class GenericBoosterConfig;

/// Shows a booster's stock and fires it.
class BoosterButton : public Engine::Component {
public:
    /// `slot` is what shows once the booster has been introduced.
    static BoosterButton& Build(Theme::ChunkyButton& button, Engine::Object& slot, GenericBoosterConfig& config);

    GenericBoosterConfig& Config() const { return *config; }
    void SetInteractable(bool interactable);
    /// Dims the screen around the button, as soon as it can be pressed, until it is.
    void StartNewTutorial();

private:
    void OnDisable() override;
    void OnClick();
    Engine::Routine PointOut();
    bool IsWorthPressing() const;
    void SetPointedOut(bool pointedOut);
    void HideTutorial();
    /// The older introduction: the icon flies in from the middle of the screen.
    void ShowTutorial(bool needShowTutor);
    void FlyIconIn();

    Engine::Ref<GenericBoosterConfig> config;
    Engine::Ref<Theme::ChunkyButton> button;
    Engine::Ref<Engine::Object> root;
    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::Object> tutorialRoot;
    Engine::Ref<Engine::Object> iconClone;
    bool isPointingOut = false;
};

}  // namespace Gonflo
