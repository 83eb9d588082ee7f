#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/layout_check.h"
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
    /// The names of the pieces of its room that it explains. While it shows they count as faces to its bubble, which
    /// keeps clear of them.
    std::vector<std::string> explains;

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

    /// Marks what it explains as faces, or no longer.
    void ShowExplained(bool shown);

    Framework::UIFrame* uiFrame = nullptr;
    std::vector<Engine::Ref<Engine::LaidOutFace>> explained;
    bool isLevelActivated = false;
    bool isGameStarted = false;
    bool hasShown = false;
};

}  // namespace Gonflo
