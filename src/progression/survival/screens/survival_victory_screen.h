#pragma once

#include "progression/survival/screens/survival_screen.h"

namespace Engine {
class UiParticles;
}

namespace Gonflo {

class SurvivalStep;
class SurvivalView;

/// The prize of a whole run, waiting to be claimed.
class SurvivalVictoryScreen : public SurvivalScreen {
public:
    static SurvivalVictoryScreen& Build(Engine::Object& root, SurvivalView& view);

    void Show();

private:
    Engine::Ref<Engine::Object> card;
    Engine::Ref<Engine::UiParticles> burst;
    Engine::Ref<SurvivalStep> survivalStep;
};

}  // namespace Gonflo
