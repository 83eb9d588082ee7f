#pragma once

#include <vector>

#include "progression/survival/screens/survival_screen.h"

namespace Gonflo {

class SurvivalStep;
class SurvivalView;

/// The six steps of the run as a ladder, with the choice to play the next or to leave with what is won.
class SurvivalProgressScreen : public SurvivalScreen {
public:
    static SurvivalProgressScreen& Build(Engine::Object& root, SurvivalView& view);

    void Show();

private:
    void Refresh();
    Engine::Routine TickTime();

    Engine::Ref<Engine::Object> buttonPlay;
    Engine::Ref<Engine::Object> buttonOr;
    Engine::Ref<Engine::Object> buttonGiveUp;
    Engine::Ref<Engine::Object> timerRoot;
    std::vector<Engine::Ref<SurvivalStep>> steps;
};

}  // namespace Gonflo
