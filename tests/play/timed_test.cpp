#include "play/play_test.h"

namespace {

using Timed = Testing::PlayTest;

TEST_F(Timed, AVideoBuysTimeRefusingRestartsAndHomePutsTheClockAway) {
    Boot({.config = R"({"TimeCounterConfig": {"isEnabled": true, "turnOffMoves": true, "additionalTime": 5}})",
          .level = 4});
    Tap("Play");
    WaitForScene(LevelScene);
    Wait(1);
    EXPECT_TRUE(Shows("0:50"));
    EXPECT_FALSE(Shows("MOVES"));

    Tap("Collect");
    Hold(270, 640, 0.2f);
    Wait(51);
    Tap("AddTime");
    WaitUntil("more time", [this] { return Shows("0:03") && !Shows("Out of time!"); });
    EXPECT_EQ(TakeEvents("ad", "RV_AdditionalTime").size(), 1u);

    WaitForButton("Decline");
    Wait(0.5f);
    Tap("Decline");
    WaitForPhase("waiting");
    Wait(1);
    EXPECT_TRUE(Shows("0:50"));
    EXPECT_FALSE(Shows("Out of time!"));

    Tap("Home");
    WaitForScene(MapScene);
    EXPECT_FALSE(Shows("0:50"));
}

TEST_F(Timed, ALookAtTheMiniGamesDoesNotBringTheMovesBack) {
    Boot({.cohort = "timed", .level = 6});
    GoOnward();
    Tap("MiniGamesBadge");
    Tap("Back");
    WaitForButton("Home");
    EXPECT_FALSE(Shows("MOVES"));
}

}  // namespace
