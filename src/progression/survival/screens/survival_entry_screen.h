#pragma once

#include "progression/survival/screens/survival_screen.h"

namespace Theme {
class Counter;
}

namespace Gonflo {

class SurvivalView;

/// Between two runs: the countdown with a video that skips it, or the way in.
class SurvivalEntryScreen : public SurvivalScreen {
public:
    static SurvivalEntryScreen& Build(Engine::Object& root, SurvivalView& view);

    void Show();

private:
    Engine::Routine TickTime();
    void SkipTimerClicked();

    Engine::Ref<SurvivalView> survivalView;
    Engine::Ref<Theme::Counter> victoryCount;
    Engine::Ref<Engine::Object> timerRoot;
    Engine::Ref<Engine::Object> joinRoot;
};

}  // namespace Gonflo
