#include "play/minigames/mini_game_test.h"

namespace Testing {
namespace {

/// With each way of finding a shot's hit.
class QZTest : public MiniGameTest, public testing::WithParamInterface<bool> {
protected:
    void EnterBoard(int board) {
        Enter("QZ", board,
              {.config = fmt::format(R"({{"MiniGamesQZFixCollision": {{"ActivatedOnAndroid": {}}}}})", GetParam())});
    }
    std::size_t TakeNewPins() { return TakeEvents("sound", "SOUND_BOUNCE").size(); }
};

TEST_P(QZTest, TheFirstAndLastBoardsAreWon) {
    for (const auto& [board, balls] : {std::pair(0, 5u), std::pair(LastBoard("QZ"), 10u)}) {
        EnterBoard(board);
        ASSERT_EQ(Play(), "won") << board;
        EXPECT_EQ(TakeNewPins(), balls);
        WaitForScreen("LevelWinScreen");
        EXPECT_EQ(Reached("QZ"), board + 1);
    }
}

TEST_P(QZTest, ATouchShootsOnceAHastyOneLosesAndAReviveGivesThatBallBack) {
    EnterBoard(0);
    Hold(400, 700, 1.2f);
    Wait(0.1f);
    EXPECT_EQ(TakeNewPins(), 1u);

    // The wheel turns 10 degrees between these.
    for (int shot = 0; shot < 2; ++shot) {
        Hold(400, 700, 0.1f);
        Wait(0.07f);
    }
    WaitForPhase("lost");
    EXPECT_EQ(TakeNewPins(), 1u);

    Revive();
    EXPECT_EQ(Play(), "won");
    EXPECT_EQ(TakeNewPins(), 3u);
}

TEST_P(QZTest, ABurrInTheLineOfFireLoses) {
    EnterBoard(6);
    // By then the outer burr has come round from the top to the tube.
    Wait(2.35f);
    Hold(400, 700, 0.1f);
    WaitForPhase("lost");
    EXPECT_EQ(TakeNewPins(), 0u);
}

using QZTipTest = MiniGameTest;

// The tip stands in the sky clear of the mission's Claim, which hangs under the top bar once the mission is done.
TEST_F(QZTipTest, LeavesADoneMissionsClaimClearOnSmallScreens) {
    for (const char* size : {"360x640", "480x854"}) {
        SCOPED_TRACE(size);
        Boot(WithMiniGame("QZ", 0,
                          {.config = R"({"QW_Missions": {"Active": true, "startLevel": 5}})",
                           .prefs = R"({"MissionLevel": 6, "Zendral.Currency.Current": 9000})",
                           .size = size}));
        // The mission is an upgrade of the moves.
        Tap("UpgradeMoves");
        Tap("MiniGames");
        Tap("QZ");
        Tap("Board 1");
        WaitForMiniGame();
        WaitForText("Tap to shoot.");
        ASSERT_TRUE(HasButton("ClaimMission"));
        EXPECT_THAT(Do("layout")["faults"].As<std::vector<std::string>>(),
                    testing::Not(testing::Contains(testing::HasSubstr("Tap to shoot."))));
    }
}

INSTANTIATE_TEST_SUITE_P(, QZTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "ByOverlap" : "ByContact"; });

}  // namespace
}  // namespace Testing
