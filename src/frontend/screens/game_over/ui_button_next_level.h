#pragma once

#include "engine/core/component.h"
#include "frontend/forward.h"

namespace Gonflo {

class ReviveButtonAtGameOver;
class SkipLevelRVButton;
struct PanelColors;

/// The buttons under a level-end banner: revive, skip, retry and home.
class UIButtonNextLevel : public Engine::Component {
public:
    /// The level shows these two at each loss.
    Engine::Ref<ReviveButtonAtGameOver> reviveButtonAtGameOver;
    Engine::Ref<SkipLevelRVButton> buttonSkipLevelWithRV;
    Engine::Ref<Engine::Object> buttonHomeSurvivalModeOnly;
    Engine::Ref<Engine::Object> retryButtonParent;
    Engine::Ref<Theme::ChunkyButton> retryButton;

    static UIButtonNextLevel& Build(Engine::Object& root);

    /// Makes the retry button and the home button take a life.
    void ChargeALife();

    void Show();
    /// Takes no more touches, and fades out.
    void Hide();
    /// The colours of a win, and those of a loss.
    void Setup();
    void SetupGameOverColor();

private:
    void TakeLife();
    void Paint(const PanelColors& colors);

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Object> buttonReviveParent;
    Engine::Ref<Theme::ChunkyButton> reviveButton;
};

}  // namespace Gonflo
