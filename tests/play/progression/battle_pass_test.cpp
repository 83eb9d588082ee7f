/*
 * Wins rooms with the scripted player and checks how their experience raises the pass, which
 * rewards can then be claimed and what is saved. The first test climbs from an empty pass and
 * relaunches to claim; the second begins from saved values at and beyond the last level, then
 * switches the pass off over the same save.
 */
#include "play/play_test.h"

namespace {

using Testing::Json;
using BattlePassTest = Testing::PlayTest;

constexpr const char* PassOn = R"({"BattlePassRemoteConfig": {"isEnabled": true, "addExperienceValue": 30}})";

TEST_F(BattlePassTest, RoomsRaiseTheLevelAndEachRewardIsPaidOnce) {
    Boot({.config = PassOn, .level = 4});
    Tap("Pass");
    Wait(0.5f);
    EXPECT_TRUE(Shows("0/40"));
    Tap("ClaimFree");
    EXPECT_EQ(Coins(), 25);
    EXPECT_FALSE(HasButton("ClaimFree"));
    Tap("Close");

    Tap("Play");
    WaitForScene(LevelScene);
    ASSERT_EQ(Play(), "won");
    EXPECT_EQ(TakeEvents("log").size(), 2u);

    // Four rooms give 120, which pays for the first two levels with 20 to spare.
    Boot({.config = PassOn});
    Tap("BattlePass");
    Wait(0.5f);
    // The first level took 40 of the 120, so the second took 60, and the third asks for 80.
    EXPECT_TRUE(Shows("20/80"));
    // Read after the room's own winnings, so that the difference is only what `ClaimAll` pays.
    const int coins = Coins();
    Tap("ClaimAll");
    EXPECT_EQ(Coins(), coins + 25 + 100);
    EXPECT_EQ(Pref("BattlePass_RewardPremium_2"), Json(1));
    EXPECT_TRUE(Pref("BattlePass_RewardFree_3").IsNull());
    EXPECT_FALSE(HasButton("ClaimAll"));
}

TEST_F(BattlePassTest, ALevelBeyondTheTrackIsTheTopAndWhileItIsOffItsTabIsAPlainTab) {
    Boot({.config = PassOn, .level = 4, .prefs = R"({"BattlePass_Level": 999})"});
    Tap("BattlePass");
    Wait(0.5f);
    EXPECT_TRUE(Shows("Max"));
    Tap("ClaimAll");
    EXPECT_EQ(Pref("BattlePass_RewardPremium_19"), Json(1));

    Boot({.config = PassOn, .prefs = R"({"BattlePass_Level": 19, "BattlePass_Experience": 200})"});
    Tap("Play");
    WaitForScene(LevelScene);
    ASSERT_EQ(Play(), "won");
    const std::vector<Json> logs = TakeEvents("log");
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0]["name"], Json("Level up 20/20 with 0(d:20)/0")) << "the top level has no threshold";
    // A further 120 brings the saved 200 to 320; the 80 left show that the last step took 240.
    EXPECT_EQ(Pref("BattlePass_Experience"), Json(80)) << "and gathers experience on";

    // Off, the tab turns to its own page as any tab does, and nothing there speaks of a pass.
    Boot({.level = 4});
    Wait(1);
    EXPECT_FALSE(HasButton("BattlePass"));
    Tap("Pass");
    Wait(0.5f);
    EXPECT_FALSE(HasButton("Pass") || HasButton("Play")) << "the tab is selected and the map page is left";
    // The save still holds a pass at its top, and none of it may show.
    EXPECT_FALSE(Shows("Coming soon") || Shows("NEW") || Shows("Max") || HasButton("ClaimAll"));
    Tap("Map");
    WaitForButton("Play");
}

}  // namespace
