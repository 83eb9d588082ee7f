#pragma once

#include "engine/core/component.h"
#include "frontend/forward.h"

namespace Engine {
class Spotlight;
}

namespace Gonflo {

/// Dims the home screen but for the calendar's button, until that has been tapped once.
class DailyRewardTutorialView : public Engine::Component {
public:
    /// Makes `root` a canvas.
    static DailyRewardTutorialView& Build(Engine::Object& root, Engine::Object& widget);

private:
    void Start() override { StartRoutine(ShowTutorial()); }
    Engine::Routine ShowTutorial();
    void FollowTarget();
    void OnClick();

    Engine::Ref<Engine::RectTransform> target;
    Engine::Ref<Engine::Object> overlay;
    Engine::Ref<Engine::Object> pointer;
    Engine::Ref<Engine::Spotlight> dim;
    Engine::Ref<Engine::Button> clickHandler;
};

}  // namespace Gonflo
