#include "play/play_test.h"

using Engine::Json;

namespace {

constexpr const char* ChestKey = "ZOOM_CHEST_VALUE";
constexpr const char* OpenedChestsKey = "OPENED_CHESTS_COUNT";
/// What a chest costs before anything is paid into it.
constexpr int ChestPrice = 2000;

using LevelFlowTest = Testing::PlayTest;

TEST_F(LevelFlowTest, TheFirstLevelIsWonByTouchAndStaysWonAfterACrash) {
    Boot();
    EXPECT_EQ(LevelState(), Json::Parse(R"({"number": 1, "mode": 0, "phase": "waiting", "room": 0, "rooms": 1,
        "moves": 10, "locks": [30], "balloons": []})"));

    Wait(0.5f);
    const float seen = State()["camera"]["height"].As<float>();
    Hold(270, 520, 2.2f);
    WaitForScreen("LevelWinScreen");
    EXPECT_EQ(LevelState()["number"], 1);
    // Behind the panels of the win the camera closes in, and the fit to the screen's width lets it.
    Wait(1);
    EXPECT_LT(State()["camera"]["height"].As<float>(), 0.9f * seen);

    Kill();
    Boot();
    Wait(0.5f);
    EXPECT_EQ(LevelState()["number"], 2);
    EXPECT_EQ(LevelState()["locks"], Json::Array({30, 90, 230, 530}));
}

TEST_F(LevelFlowTest, WhatABalloonPaysIntoTheLockRisesBesideItAsPointsAndFades) {
    Boot();
    Wait(0.5f);
    Hold(270, 700, 1);
    WaitUntil("a payment", [this] { return LevelState()["locks"][0].As<int>() < 30; });
    const std::string points = fmt::format("+{}", 30 - LevelState()["locks"][0].As<int>());
    EXPECT_TRUE(Shows(points));
    Wait(1);
    EXPECT_FALSE(Shows(points));
}

TEST_F(LevelFlowTest, ANewPlayerWinsFiveLevelsLosesOneAndKeepsItAllAfterACrash) {
    Boot();
    for (int level = 1; level <= 5; ++level) {
        ASSERT_EQ(LevelState()["number"], level);
        ASSERT_EQ(Play(), "won") << "level " << level;
        GoOnward();
    }
    const Json coins = Pref(CoinsKey);
    const Json chest = Pref(ChestKey);
    const Json opened = Pref(OpenedChestsKey);
    EXPECT_GT(coins.As<int>(), 0);
    // The balloons have paid into the chest: it is partly paid, or one has been opened and the next one begun.
    EXPECT_THAT(chest.As<int>(), testing::AllOf(testing::Gt(0), testing::Le(ChestPrice)));
    EXPECT_TRUE(chest.As<int>() < ChestPrice || (!opened.IsNull() && opened.As<int>() > 0)) << chest.Dump();

    Kill();
    Boot();
    GoOnward();
    EXPECT_EQ(LevelState()["number"], 6);
    EXPECT_EQ(Pref(CoinsKey), coins);
    EXPECT_EQ(Pref(ChestKey), chest);
    EXPECT_EQ(Pref(OpenedChestsKey), opened);

    WaitUntil(
        "a loss",
        [&] {
            Hold(270, 620, 0.05f);
            return LevelState()["phase"] == "lost";
        },
        60);
}

TEST_F(LevelFlowTest, ThePromptToPlayGoesAtTheFirstFingerThoughTheGearTakesIt) {
    Boot({.level = 2});
    // It shows once the opening pan has come down to the first room.
    WaitUntil("the prompt to play", [&] { return Shows("Touch to play"); });
    Tap("Settings");
    Wait(0.5f);
    EXPECT_FALSE(Shows("Touch to play"));
    EXPECT_EQ(Phase(), "waiting");
}

TEST_F(LevelFlowTest, TheGoalCardPassesOverTheRoomIntoThePadlockWhenPlayIsStarted) {
    Boot({.cohort = "mini_games_map_and_daily_chest", .level = 12});
    GoOnward();
    Wait(8);
    Tap("Play");
    // On its way up it crosses the gate across the room's middle, and ends in the lock's count.
    for (int look = 0; look < 12; ++look) {
        Wait(0.1f);
        EXPECT_THAT(Do("layout")["faults"].As<std::vector<std::string>>(), testing::IsEmpty()) << look;
    }
}

TEST_F(LevelFlowTest, RunningOutOfMovesLosesAndRetryStartsOver) {
    Boot({.config = R"({"Publisher": {"videos": "none"}, "QuickWinsV1": {"NumberOfMovesFactor": 0.1}})"});
    Wait(0.5f);
    Hold(270, 600, 0.5f);
    WaitForPhase("lost");

    Tap("Retry");
    WaitForPhase("waiting");
    Wait(0.5f);
    Hold(270, 600, 0.5f);
    WaitUntil("a payment", [&] { return LevelState()["locks"][0].As<int>() < 30; });
}

}  // namespace
