#pragma once

#include "play/play_test.h"

namespace Testing {

/// Plays mini-games, reached as a player reaches them: from the map through the list and the grid.
class MiniGameTest : public PlayTest {
protected:
    /// The index of a game's last numbered level.
    static int LastBoard(const std::string& game);
    /// Switches the mini-games and their grid on, with `game` first in the list and open up to that board.
    /// The records and preferences of `options` are laid over that.
    static Options WithMiniGame(const std::string& game, int board = 0, Options options = {});

    /// Launches, and taps its way to a board (from 0), which then waits for its first touch. May be called again.
    void Enter(const std::string& game, int board = 0, const Options& options = {});
    /// Until a mini-game waits for its first touch, with its instruction showing.
    void WaitForMiniGame();
    /// After a loss: watches the video, and waits until play goes on.
    void Revive();
    /// The saved number of the game's levels that are won.
    int Reached(const std::string& game);
};

}  // namespace Testing
