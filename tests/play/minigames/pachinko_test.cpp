/*
 * Wins Pachinko's first and last boards, then spends all the moves on short holds to reach a loss
 * and a revive.
 */
#include "play/minigames/mini_game_test.h"

namespace Testing {
namespace {

using PachinkoTest = MiniGameTest;

TEST_F(PachinkoTest, TheFirstAndLastBoardsAreWon) {
    for (const int board : {0, LastBoard("Pachinko")}) {
        Enter("Pachinko", board);
        ASSERT_EQ(Play(), "won") << board;
        WaitForScreen("LevelWinScreen");
        EXPECT_EQ(Reached("Pachinko"), board + 1);
    }
}

TEST_F(PachinkoTest, TinyBalloonsLoseOnceTheirPiecesAreGoneAndAReviveGivesMoves) {
    Enter("Pachinko");
    // The start count is read once, and each hold lands 33 further left than the one before.
    for (int left = Moves(); left > 0; --left) {
        Hold(float(100 + 33 * left), 720, 0.1f);
        Wait(0.2f);
    }
    EXPECT_EQ(Moves(), 0);
    // Running out of moves is not yet the loss, which follows later.
    EXPECT_EQ(Phase(), "playing");
    WaitForPhase("lost");

    Revive();
    EXPECT_EQ(Play(), "won");
}

}  // namespace
}  // namespace Testing
