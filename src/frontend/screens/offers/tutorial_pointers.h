#pragma once

#include "engine/core/component.h"

namespace Engine {
class Control;
}

namespace Gonflo {

/// A hand that points at the survival mode's button once in the game's life, until it is pressed or the screen goes.
class SurvivalButtonTutorialUIRoot : public Engine::Component {
public:
    /// Adds nothing unless the hand is due: from level `levelCap` on.
    static void AddTo(Engine::Control& button, int levelCap);
};

/// Shows one of two wordings of the first lesson, and neither in a mini-game.
class TutorialLabelSelector : public Engine::Component {
public:
    Engine::Ref<Engine::Object> defaultLabel;
    Engine::Ref<Engine::Object> updatedLabel;

private:
    void OnEnable() override;
};

}  // namespace Gonflo
