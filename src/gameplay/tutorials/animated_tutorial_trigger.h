#pragma once

#include "engine/core/component.h"
#include "framework/injection/injectable.h"

namespace Gonflo {

/// Leads through the first two levels with popups, and then offers a button that shows the level's lesson again.
class AnimatedTutorialTrigger : public Engine::Component, public Framework::Injectable {
public:
    static AnimatedTutorialTrigger& Build(Engine::Object& root);

    void OpenCurrentTutor();
    void Inject(Framework::Injector& in) override;

private:
    void Start() override;
    void OnDestroy() override { ClosePointers(); }
    Engine::Routine FirstLevelTutorialFlow();
    Engine::Routine SecondLevelTutorialFlow();
    void OpenLesson();
    void ClosePointers();

    Framework::UIFrame* uiFrame = nullptr;
    Framework::SignalHub* signalHub = nullptr;
    Engine::Ref<Engine::Object> tutorialButtonRoot;
    /// Lifts the moves counter over its popup.
    Engine::Ref<Engine::Component> counterCanvas;
    bool levelTransitionFinished = false;
};

}  // namespace Gonflo
