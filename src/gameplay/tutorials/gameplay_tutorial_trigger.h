#pragma once

#include <string>

#include "engine/core/component.h"
#include "framework/injection/injectable.h"

namespace Gonflo {

class Level;

/// Shows a speech bubble once its room is in play, until the player has done what it says. All share one bubble.
class GameplayTutorialTrigger : public Engine::Component, public Framework::Injectable {
public:
    /// A term to translate.
    std::string descriptionKey;
    /// From the middle of the screen, in canvas units.
    float tutorialBubblePosition = -500;

    void Inject(Framework::Injector& in) override;
    /// The level's end takes the bubble away, so that it covers none of the screens that follow.
    void OnLevelStageFinished() { HideTutorialPopup(); }

protected:
    /// Whether the lesson is still to be given.
    virtual bool IsDue() const { return true; }
    virtual void ShowTutorialPopup();
    virtual void HideTutorialPopup();
    /// Starts watching for the lesson to be learnt.
    virtual void Activate() = 0;

    Framework::SignalHub* signalHub = nullptr;
    bool isActivated = false;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override { HideTutorialPopup(); }
    void TryShowTutor();

    Framework::UIFrame* uiFrame = nullptr;
    bool isLevelActivated = false;
    bool isGameStarted = false;
    bool hasShown = false;
};

}  // namespace Gonflo
