#include "play/minigames/mini_game_test.h"

namespace Testing {
namespace {

using SplitterTest = MiniGameTest;

TEST_F(SplitterTest, TheFirstAndLastBoardsAreWon) {
    // A balloon worth 2^k pops 2^(k+1) - 1 times: the boards hold a 2, and a 32, an 8 and a 4.
    for (const auto& [board, pops] : {std::pair(0, 3u), std::pair(LastBoard("Splitter"), 63u + 15 + 7)}) {
        Enter("Splitter", board);
        ASSERT_EQ(Play(), "won") << board;
        EXPECT_EQ(TakeEvents("sound", "POP_BALLOON").size(), pops);
        WaitForScreen("LevelWinScreen");
        EXPECT_EQ(Reached("Splitter"), board + 1);
    }
}

TEST_F(SplitterTest, AnIdleCannonIsHitAndAReviveLiftsTheBalloonOffIt) {
    Enter("Splitter", 7);
    Hold(270, 700, 0.05f);
    WaitForPhase("lost", 60);

    Revive();
    Wait(0.7f);
    EXPECT_EQ(Phase(), "playing");
    EXPECT_FALSE(Shows("MOVES")) << "it counts none";
    EXPECT_EQ(Play(), "won");
}

}  // namespace
}  // namespace Testing
