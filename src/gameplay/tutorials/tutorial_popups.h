#pragma once

#include "framework/ui/ui_screen.h"

namespace Theme {
class SpeechBubble;
}

// The screens of the first two levels' animated tutorial.
namespace Gonflo {

/// A card that acts a lesson out, and stays until it is closed.
class InfoPopup : public Framework::UIScreen<> {
protected:
    /// Returns the stage, on which the lesson's pictures go.
    Engine::Object& Dress(std::string_view title, std::string_view text);

private:
    void OnCloseClicked();
    static void UnpauseTimer();
};

class TutorialTapAndHoldPopup : public InfoPopup {
public:
    static TutorialTapAndHoldPopup& Build(Engine::Object& root);
};

class TutorialSpecialAbilityPopup : public InfoPopup {
public:
    static TutorialSpecialAbilityPopup& Build(Engine::Object& root);
};

class TutorialTrapEnemiesPopup : public InfoPopup {
public:
    static TutorialTrapEnemiesPopup& Build(Engine::Object& root);
};

/// These two point at something, and never stop the finger.
class TutorialBreakLockPopup : public Framework::UIScreen<> {
public:
    static TutorialBreakLockPopup& Build(Engine::Object& root);
};

/// Where the clock stands in for the moves, it speaks of the clock.
class TutorialMovesPopup : public Framework::UIScreen<> {
public:
    static TutorialMovesPopup& Build(Engine::Object& root);

private:
    void OnOpening() override;

    Engine::Ref<Theme::SpeechBubble> bubble;
};

}  // namespace Gonflo
