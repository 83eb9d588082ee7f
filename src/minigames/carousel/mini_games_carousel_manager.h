#pragma once

#include <functional>
#include <optional>

#include "framework/utility/singleton_mb.h"
#include "frontend/forward.h"

namespace Gonflo {

class MiniGameCarouselItem;
class LoopScrollRectSnapped;

/// The popup that offers the mini-games as cards to swipe through. It lasts for the run, and opens by itself when a
/// level begins just after a game's own.
class MiniGamesCarouselManager : public Framework::SingletonMB<MiniGamesCarouselManager> {
public:
    struct Opening {
        /// Shows how far the player's wins have opened the next game.
        bool progression = false;
        /// The player asked for it.
        bool forceOpen = false;
        bool fromSagaMap = false;
    };

    /// Makes `root` a canvas of its own.
    static MiniGamesCarouselManager& Build(Engine::Object& root);

    /// `callback` runs once: when it is closed, or at once when it does not open.
    void Show(std::function<void()> callback, Opening opening);
    void Hide();
    /// Counts a win towards the next game.
    static void IncreaseProgression();

private:
    void Update() override;
    void AddCards(Engine::Object& popup);
    void AddButtons(Engine::Object& popup);

    void OnLevelStarted();
    void OnSageMapLoaded();
    /// Remembers an opening that has to wait.
    bool MayOpen(Opening opening);
    /// Returns the card to show first.
    int RefreshCards(bool progression);
    /// Of a card in the games' order.
    void OnSnapIndexChanged(int index);
    /// Where that card stands in the row, which goes round.
    int PositionOf(int index) const;
    void OnPlayButtonClicked();
    /// Opens the grid that the last scene had no time for.
    void ShowChosenGrid();
    void UnlockCurrentMiniGame();
    static void ResetProgression();

    Engine::Ref<Engine::Object> containerGo;
    Engine::Ref<LoopScrollRectSnapped> scrollRectSnapped;
    Engine::Ref<Engine::Label> miniGameTitle;
    Engine::Ref<Engine::Object> playButton;
    Engine::Ref<Engine::Object> unlockButton;
    std::vector<Engine::Ref<MiniGameCarouselItem>> carouselItems;
    int currentSelectedIndex = 0;
    /// By how many places the row has gone round to the right.
    int rotation = 0;
    std::optional<int> chosenOverWinScreen;
    /// No level has ended since the launch.
    bool freshStartDontShow = true;
    bool showOnNextLevel = false;
    bool showOnHome = false;
    std::function<void()> onHidden;
};

}  // namespace Gonflo
