/*
 * Plays a timed event that opens at level 4 and pays a chest of 500 coins when its target level is
 * reached within an hour. Time is moved with `skip` or by relaunching at a later clock, and the
 * tests follow the coins through its endings.
 */
#include "play/play_test.h"

namespace {

using Testing::Json;

constexpr const char* ChaseOn = R"({"ABTestList": {"CHEST_CHASE_UNLOCK_LEVEL": 4}})";

using ChestChaseTest = Testing::PlayTest;

TEST_F(ChestChaseTest, ReachingTheLevelWinsAChestThatAVideoDoubles) {
    Boot({.config = ChaseOn, .level = 4});
    WaitForScreen("ChestChasePopup");
    // The space after the 9 keeps a longer number such as 90 from matching.
    EXPECT_TRUE(Shows("Complete level 9 "));

    // The saved target is replaced by 6, so that winning level 5 is enough.
    Boot({.config = ChaseOn, .level = 5, .prefs = R"({"LEVEL_TO_FINISH": 6})"});
    EXPECT_TRUE(HasButton("ChestChase"));
    Tap("Play");
    WaitForScene(LevelScene);
    ASSERT_EQ(Play(), "won");
    Tap("Next");
    Tap("Continue");
    WaitForButton("Double");
    const int withOneChest = Coins();
    Tap("Double");
    WaitForText("1000");
    EXPECT_EQ(Coins(), withOneChest + 500);
    Tap("Close");
    // Killed without a quit, the game must have saved the doubled chest already.
    Kill();

    Boot({.config = ChaseOn});
    EXPECT_FALSE(HasScreen("ChestChasePopup"));
    EXPECT_FALSE(HasButton("ChestChase"));
    EXPECT_EQ(Coins(), withOneChest + 500);
}

TEST_F(ChestChaseTest, RunningOutOfTimeLosesTheChestUnlessAVideoSavesIt) {
    Boot({.config = ChaseOn, .level = 4});
    WaitForScreen("ChestChasePopup");
    Do("skip 3600");
    Tap("Save");
    Tap("Close");
    Wait(2);
    EXPECT_EQ(Coins(), 500);
    EXPECT_FALSE(HasScreen("ChestChasePopup"));

    // After the cooldown the same popup shows the next event, which then runs out with the popup closed.
    Do("skip 43200");
    Tap("Play");
    WaitForScene(LevelScene);
    GoHome();
    WaitForScreen("ChestChasePopup");
    EXPECT_TRUE(Shows("Chest Chase"));
    Tap("Close");
    Do("skip 3600");
    WaitForButton("Save");
    Tap("Close");
    Wait(2);
    EXPECT_FALSE(HasScreen("ChestChasePopup"));
    EXPECT_FALSE(HasButton("ChestChase"));
    EXPECT_EQ(Coins(), 500);
}

TEST_F(ChestChaseTest, AnEventThatRanOutWhileTheAppWasClosedIsLostAndAFailedVideoPaysNothing) {
    const std::string config = R"({"ABTestList": {"CHEST_CHASE_UNLOCK_LEVEL": 4}, "Publisher": {"videos": "fail"}})";
    Boot({.config = config, .level = 4});
    WaitForScreen("ChestChasePopup");
    // Two hours after the first launch the hour is over. In Los Angeles it is then 04:00, earlier
    // on the dial than the 10:00 of the start in UTC, so comparing local times would find the
    // event still running.
    Boot({.config = config, .clock = "2027-01-15T12:00:00Z", .timeZone = "America/Los_Angeles"});
    Tap("Save");
    Tap("Close");
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Pref("CHEST_CHASE_STARTED"), Json(-1));
}

}  // namespace
