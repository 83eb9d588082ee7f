#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "minigames/base/mini_game_info.h"
#include "theme/palette.h"

namespace Gonflo {

/// A mini-game at its place in the menus.
struct MiniGameSlot {
    const MiniGameInfo* game = nullptr;
    /// From 0.
    int indexInList = 0;
    /// The saga level that opens it, and that stands for it while it is played.
    int level = 0;

    /// In the cohort's order.
    static std::vector<MiniGameSlot> All();
    /// Whether the player has just passed a game and not looked at it yet.
    static bool IsOneWaiting();
    /// The one whose numbered level was started last, as analytics name it: "Level_MiniGame_Merge 007".
    static std::string& LoadedMiniGameName();

    /// The player has won its saga level.
    bool IsPassed() const;
    int CoinsToUnlock() const;
    /// The first game has no price: it opens with its level, or with a video, and is offered for no coins.
    bool IsForSale() const { return CoinsToUnlock() > 0; }
    /// Spends the price, or else tells the player what it takes. The caller unlocks the game.
    bool Pay() const;
    /// Loads the level scene with this game in it.
    void Load() const;
    /// Calls `then` after the interstitial that precedes a game; false when the cohort has none, and nothing is called.
    static bool ShowInterstitial(const Engine::Tracked& owner, std::function<void()> then);
    /// Tells analytics that the player chose it.
    void TrackChosen() const;

    std::string Title() const;
    /// "Unlock after level 10".
    std::string Condition() const;
    /// The game's colour, lighter at the top, over a lip in the colour of its texts.
    Theme::Tone Tone() const;
};

}  // namespace Gonflo
