/*
 * Wins the first and the last board, and checks when the chain may lose and that a revived game
 * can still be won.
 */
#include "play/minigames/mini_game_test.h"

namespace Testing {
namespace {

using ChainLoopTest = MiniGameTest;

TEST_F(ChainLoopTest, TheFirstAndLastBoardsAreWon) {
    for (const int board : {0, LastBoard("ChainLoop")}) {
        Enter("ChainLoop", board);
        ASSERT_EQ(Play(), "won") << board;
        WaitForScreen("LevelWinScreen");
        EXPECT_EQ(Reached("ChainLoop"), board + 1);
    }
}

TEST_F(ChainLoopTest, TheChainWaitsForATouchThenReachesTheHoleAndAReviveTakesItBack) {
    Enter("ChainLoop");
    // Idle time must not bring the loss nearer: it comes more than 15 seconds after the touch.
    Wait(40);
    Hold(270, 600, 0.2f);
    Wait(15);
    EXPECT_EQ(Phase(), "playing");
    WaitForPhase("lost", 60);

    Revive();
    Wait(3);
    EXPECT_EQ(Phase(), "playing");
    EXPECT_EQ(Play(), "won");
}

}  // namespace
}  // namespace Testing
