#pragma once

#include "progression/survival/screens/survival_screen.h"

namespace Engine {
class Button;
class Image;
class Label;
}  // namespace Engine

namespace Gonflo {

class SurvivalStep;
class SurvivalView;

/// What is at stake: after a defeat, to retry or lose it all; before leaving, to confirm.
class SurvivalFinalRewardPopup : public SurvivalScreen {
public:
    static SurvivalFinalRewardPopup& Build(Engine::Object& root, SurvivalView& view);

    /// There is nothing to confirm before a round is won.
    void Show(bool isDefeat);

private:
    Engine::Ref<Engine::Object> card;
    Engine::Ref<Engine::Button> backgroundButton;
    Engine::Ref<Engine::Label> title;
    Engine::Ref<Engine::Label> subTitle;
    Engine::Ref<Engine::Image> picture;
    Engine::Ref<SurvivalStep> survivalStep;
    Engine::Ref<Engine::Object> defeatChoices;
    Engine::Ref<Engine::Object> quitChoices;
};

}  // namespace Gonflo
