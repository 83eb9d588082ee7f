/*
 * Wins boards with the shared autoplay and loses others by a scripted drag, then revives and
 * checks what the revive keeps or puts back. Two sounds serve as the evidence: one counts the
 * balls brought home, the other the balls lost in a wrong cup.
 */
#include "play/minigames/mini_game_test.h"

namespace Testing {
namespace {

class BallsInCupsTest : public MiniGameTest {
protected:
    /// Lets the balls land, then drags that many pixels to the right, which tips the scoops to the left.
    void Tip(int pixels) {
        constexpr int Steps = 20;
        Do("down 270 800");
        Wait(2);
        for (int step = 1; step <= Steps; ++step) {
            // Multiplying before dividing makes the last step land exactly on the full distance:
            // for -190 the first move goes to 261 and the twentieth to 80.
            Do(fmt::format("move {} 800", 270 + pixels * step / Steps));
            Wait(0.017f);
        }
        Wait(0.1f);
        Do("up");
    }
    std::size_t TakeBallsHome() { return TakeEvents("sound", "SOUND_GET_KEY_IN_GAME").size(); }
};

TEST_F(BallsInCupsTest, TheFirstAndLastBoardsAreWon) {
    for (const auto& [board, balls] : {std::pair(0, 1u), std::pair(LastBoard("BallsInCups"), 3u)}) {
        Enter("BallsInCups", board);
        ASSERT_EQ(Play(), "won") << board;
        EXPECT_EQ(TakeBallsHome(), balls);
        WaitForScreen("LevelWinScreen");
        EXPECT_EQ(Reached("BallsInCups"), board + 1);
    }
}

TEST_F(BallsInCupsTest, AWrongCupLosesAgainAfterARevive) {
    Enter("BallsInCups");
    Tip(-200);
    WaitForPhase("lost");
    Revive();
    Wait(1);
    EXPECT_EQ(Phase(), "playing");

    Tip(-200);
    WaitForPhase("lost");
    // One pop for each of the two losses.
    EXPECT_EQ(TakeEvents("sound", "POP_BALLOON").size(), 2u);
}

TEST_F(BallsInCupsTest, ABallInItsCupStaysThereOverARevive) {
    Enter("BallsInCups", 3);
    Tip(-190);
    WaitUntil("the blue ball in its cup", [this] { return TakeBallsHome() == 1; });
    Tip(-190);
    WaitForPhase("lost");

    Revive();
    EXPECT_EQ(Play(), "won");
    // The blue ball keeps its place, so it makes no second sound here.
    EXPECT_EQ(TakeBallsHome(), 1u);
}

TEST_F(BallsInCupsTest, TheThornsLoseAndAReviveBringsTheBallBack) {
    Enter("BallsInCups", 8);
    Tip(210);
    WaitForPhase("lost");
    // The missing pop tells this loss from one in a wrong cup.
    EXPECT_THAT(TakeEvents("sound", "POP_BALLOON"), testing::IsEmpty());

    Revive();
    EXPECT_EQ(Play(), "won");
}

}  // namespace
}  // namespace Testing
