#include "play/minigames/mini_game_test.h"

namespace Testing {
namespace {

class PegBounceTest : public MiniGameTest {
protected:
    /// Aims at a point of the screenshot, and waits for the end of the shot.
    void Shoot(float x, float y) {
        Hold(x, y, 0.3f);
        Wait(8);
    }
};

TEST_F(PegBounceTest, TheFirstAndLastBoardsAreWon) {
    for (const auto& [board, pegs] : {std::pair(0, 5u), std::pair(LastBoard("PegBounce"), 21u)}) {
        Enter("PegBounce", board);
        ASSERT_EQ(Play(), "won") << board;
        EXPECT_EQ(TakeEvents("sound", "POP_BALLOON").size(), pegs);
        WaitForScreen("LevelWinScreen");
        EXPECT_EQ(Reached("PegBounce"), board + 1);
    }
}

TEST_F(PegBounceTest, TheCupReturnsAMoveTheLastMissLosesAndAReviveGivesFive) {
    Enter("PegBounce");
    for (int left = 10; left > 1; --left) {
        ASSERT_EQ(Moves(), left);
        Shoot(370, 517);
    }
    // Over the launcher is as good as under it: straight down, through the middle peg and into the cup.
    Shoot(270, 150);
    EXPECT_EQ(Moves(), 1);
    EXPECT_EQ(Phase(), "playing");
    Hold(370, 517, 0.3f);
    WaitForPhase("lost");

    Revive();
    EXPECT_EQ(Moves(), 5);
    EXPECT_EQ(Play(), "won");
}

}  // namespace
}  // namespace Testing
