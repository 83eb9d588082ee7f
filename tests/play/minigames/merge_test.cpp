/*
 * Plays the merging game through its state: the goal is the first lock, and the balloons' values
 * show what a hold has made. Two ways to lose are told apart, running out of moves and being hit.
 */
#include "play/minigames/mini_game_test.h"

namespace Testing {
namespace {

class MergeTest : public MiniGameTest {
protected:
    std::vector<int> Values() {
        std::vector<int> values;
        // The state is held in a variable, since a temporary could be gone before the loop walks
        // its items.
        const Json state = State();
        for (const Json& balloon : state["level"]["balloons"].Items()) values.push_back(balloon["value"].As<int>());
        return values;
    }
};

TEST_F(MergeTest, TheFirstAndTheLastBoardAreWonAndSaved) {
    ASSERT_EQ(LastBoard("Merge"), 24);
    for (const int board : {0, 24}) {
        Enter("Merge", board);
        EXPECT_EQ(LevelState()["locks"][0], board == 0 ? 128 : 1024);
        ASSERT_EQ(Play(), "won") << board;
        EXPECT_EQ(Reached("Merge"), board + 1);
    }
}

TEST_F(MergeTest, ABalloonIsWorthItsColourAndTheLastOneLosesAfterAWait) {
    Enter("Merge");
    Do("down 120 700");
    Wait(0.75f);
    EXPECT_EQ(Values().back(), 4);
    Do("up");
    Wait(1);

    while (Moves() > 0) Hold(400, 720, 0.1f), Wait(0.5f);
    // Having no moves left does not lose at once, as the last balloon may still merge.
    EXPECT_EQ(Phase(), "playing");
    WaitForPhase("lost");
    Revive();
    EXPECT_EQ(Play(), "won");
}

TEST_F(MergeTest, AHitThatTakesTheLastMovesLoses) {
    constexpr int BoardWithEnemy = 8;
    Enter("Merge", BoardWithEnemy);
    while (Moves() > 2) Hold(400, 720, 0.05f), Wait(0.3f);
    // Some moves must be left, or the loss would not be the hit's doing.
    ASSERT_GT(Moves(), 0);
    Do("down 270 690");
    WaitUntil(
        "the hit", [this] { return Moves() == 0; }, 60);
    EXPECT_EQ(Phase(), "lost");
}

}  // namespace
}  // namespace Testing
