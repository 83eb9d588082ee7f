#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/core/time/routine.h"
#include "engine/ui/canvas/rect_transform.h"

namespace Engine {
class AudioSource;
class Canvas;
}  // namespace Engine

namespace Gonflo {

class LeaderboardLayout;

/// The climb as the player meets it: shown, hidden and heard.
class Leaderboard : public Engine::UiComponent {
public:
    Engine::Ref<LeaderboardLayout> layout;
    /// A skippable show stays up until `Next`; any other ends by itself.
    bool skippable = false;
    Engine::Event<bool> visibilityChanged;

    /// Makes `root` as high as that many rows. It starts hidden.
    static Leaderboard& Build(Engine::Object& root, int rows);

    /// `onComplete` runs once, however the show ends.
    void Show(int previousScore, int newScore, std::function<void()> onComplete);
    bool IsShowing() const { return onEnd != nullptr; }
    bool IsVisible() const;
    /// Holds a climb that has not begun. Letting it go starts its sound.
    void Pause(bool pause);
    /// Ends a skippable show. While its button is hidden it only calls back, and the list stays up.
    void Next();
    /// Without `withVisibility` the list stays up, for another show to follow.
    void HideAndEndLeaderboard(bool withVisibility);
    void SetCanvasVisibility(bool isVisible);

    bool IsButtonVisible() const;
    /// After `delay` seconds, in place of any change that is still pending.
    void SetNextButtonActive(bool isActive, float delay = 0);
    /// Makes a pending change at once.
    void CancelButtonDisplay();

private:
    void CallOnEnd();
    void OnRankUpdated();

    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::AudioSource> audioSource;
    Engine::Ref<Engine::Object> nextButton;
    bool isButtonWanted = false;
    Engine::RoutineHandle buttonChange;
    std::function<void()> onEnd;
};

}  // namespace Gonflo
