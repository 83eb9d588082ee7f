/*
 * Tests the map as the place between levels, mostly by launching with a later level preset so that
 * the game opens on it. The tests then turn its pages, watch it scroll, or start a level, a
 * mini-game or the prize wheel from it. Several look while the map still moves, so their short
 * waits are part of what they check.
 */
#include "play/play_test.h"

namespace {

using Testing::Json;
using HomeTest = Testing::PlayTest;

TEST_F(HomeTest, EachMapTurnsItsPagesAndLeadsToALevelAndBack) {
    // Each configuration with the number of the map scene it must open: 6 as it comes, 4 with the
    // rework off, and 5 with the mini-games on besides.
    const std::pair<const char*, int> maps[] = {
        {"{}", 6},
        {R"({"BrassfoldMasterTest": {"isSagaRework": false}})", 4},
        {R"({"BrassfoldMasterTest": {"isSagaRework": false}, "ABTestList": {"SAGAMAP_MINIGAMES": true}})", 5}};
    for (const auto& [config, scene] : maps) {
        Boot({.config = config, .level = 4});
        ASSERT_EQ(Scene(), scene);
        // The selected tab alone shows its name.
        EXPECT_TRUE(Shows("Home"));
        Tap("Ranks");
        Wait(1);
        EXPECT_TRUE(Shows("Leaderboard"));
        EXPECT_TRUE(Shows("Ranks"));
        EXPECT_FALSE(Shows("Home"));
        Tap("Map");
        Wait(1);
        EXPECT_FALSE(Shows("Ranks"));
        Tap("Play");
        WaitForScene(LevelScene);
        EXPECT_EQ(LevelState()["number"], Json(4));
        GoHome();
        WaitForScene(scene);
    }
}

TEST_F(HomeTest, ALaunchOntoTheMapStartsAtTheLastWin) {
    Boot({.level = 40});
    // Short enough to catch the map still at level 39, before it has moved on to level 40.
    Wait(0.2f);
    EXPECT_TRUE(HasButton("Level 39"));
    WaitForButton("Level 40");
}

TEST_F(HomeTest, TheNodesPassBehindTheRowOfLivesAndEnergy) {
    // The row hangs under the top bar of the classic map, where the nodes ahead of the player's come to rest.
    Boot({.cohort = "lives_and_energy", .level = 6});
    // Six looks, from 0 to 2.5 s, since an overlap might show only while the map is moving.
    for (float waited = 0; waited < 3; waited += 0.5f) {
        EXPECT_THAT(Do("layout")["faults"].As<std::vector<std::string>>(), testing::IsEmpty()) << waited << " s in";
        Wait(0.5f);
    }
}

TEST_F(HomeTest, AMiniGameEntryAtTheCloudLineWaitsInTheCloudsUntilTheMapLiftsItClear) {
    // At level 12 the map comes to rest with node 10 sinking into the clouds over the upgrade cards.
    Boot({.cohort = "testers", .level = 12});
    Wait(3);
    EXPECT_FALSE(HasButton("MiniGame 10"));

    Do("down 270 560");
    // Drags 240 units upwards in six steps of 40, pausing at each so that the game sees a movement
    // and not one leap.
    for (int y = 520; y >= 320; y -= 40) {
        Do(fmt::format("move 270 {}", y));
        Wait(0.05f);
    }
    Do("up");
    Wait(1.5f);
    Tap("MiniGame 10");
    WaitUntil("the mini-game of node 10", [this] {
        constexpr int MiniGameMode = 2;
        // There may be no level yet while the scene loads, so that is checked before its mode is
        // read.
        const Json level = LevelState();
        return !level.IsNull() && level["mode"] == MiniGameMode;
    });
}

TEST_F(HomeTest, AFreeSpinIsSpentAsItPaysAndOpensTheWheelAtTheNextDaysLaunch) {
    Options options{.config = R"({"ABTestList": {"NEW_DAILY_REWARDS": true, "NEW_SPINNING_WHEEL": true}})", .level = 4};
    Boot(options);
    Tap("DailyReward");
    Wait(0.5f);
    Tap("Spin");
    WaitForButton("Claim");
    // Read while Claim is still untouched: the prize has to be on record by then, as the kill
    // follows at once.
    const Json coins = Pref(CoinsKey);
    Kill();

    Boot(options);
    EXPECT_EQ(Pref(CoinsKey), coins);
    EXPECT_FALSE(HasScreen("WheelSystemScreen"));

    // One second past midnight UTC, so the new date alone has to bring the next free spin.
    options.clock = "2027-01-16T00:00:01Z";
    Boot(options);
    WaitForButton("Spin");
}

}  // namespace
