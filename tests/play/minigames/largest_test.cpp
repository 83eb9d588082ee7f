/*
 * Checks a game won by a single big balloon, and its loss when small ones use up the moves.
 */
#include "play/minigames/mini_game_test.h"

namespace Testing {
namespace {

using LargestTest = MiniGameTest;

TEST_F(LargestTest, OneBigBalloonWinsAndLeadsBackToTheGrid) {
    Enter("Largest");
    EXPECT_TRUE(Shows("Hold until your balloon reaches 45"));
    ASSERT_EQ(Play(), "won");
    WaitForScreen("LevelWinScreen");
    EXPECT_FALSE(Shows("Hold until"));
    EXPECT_EQ(Pref(LevelKey), 6);
    // Still 0 after a win, where other games' tests expect the board after the one won.
    EXPECT_EQ(Reached("Largest"), 0);

    Tap("Next");
    WaitUntil("the grid", [this] {
        if (HasButton("Continue")) Tap("Continue");
        return HasButton("Board 1");
    });
}

TEST_F(LargestTest, SmallBalloonsBurstUntilTheGameIsLostAndItCanBeRevivedAndRetried) {
    const auto loseByTapping = [this] {
        while (Moves() > 0) Hold(270, 600, 0.1f);
        WaitForPhase("lost");
    };
    Enter("Largest", LastBoard("Largest"));
    const int moves = Moves();
    Hold(270, 600, 0.2f);
    // A balloon let go this early costs four moves in all and leaves nothing behind.
    EXPECT_EQ(Moves(), moves - 4);
    EXPECT_TRUE(LevelState()["balloons"].Items().empty());

    loseByTapping();
    Revive();
    EXPECT_GT(Moves(), 0);
    loseByTapping();
    // After the revive, this loss is left without a Decline first.
    Tap("Retry");
    WaitForMiniGame();
    EXPECT_EQ(Play(), "won");
}

}  // namespace
}  // namespace Testing
