#include "play/play_test.h"

namespace {

using Testing::Json;
using MissionsTest = Testing::PlayTest;

constexpr const char* MissionsOn = R"({"QW_Missions": {"Active": true, "startLevel": 5}})";

TEST_F(MissionsTest, AMissionCountsFromItsStartAndPaysOnce) {
    Boot({.config = MissionsOn, .level = 4});
    EXPECT_FALSE(Shows("Mission"));
    Tap("Play");
    WaitForScene(LevelScene);
    ASSERT_EQ(Play(), "won");
    WaitForButton("Next");

    // The locks of the level before do not count.
    Boot({.config = MissionsOn});
    EXPECT_TRUE(Shows("Mission 01"));
    EXPECT_TRUE(Shows("Break 0/4 Locks"));
    EXPECT_FALSE(HasButton("ClaimMission"));
    Tap("Play");
    WaitForScene(LevelScene);
    Wait(0.5f);
    EXPECT_TRUE(Shows("M.01"));
    ASSERT_EQ(Play(), "won");

    Boot({.config = MissionsOn});
    EXPECT_TRUE(Shows("Break 4/4 Locks"));
    const int coins = Coins();
    Tap("ClaimMission");
    EXPECT_EQ(Coins(), coins + 50);
    EXPECT_EQ(TakeEvents("analytics", "mission:1").size(), 1u);
    EXPECT_TRUE(Shows("Pass 0/2 Levels"));
    EXPECT_FALSE(HasButton("ClaimMission"));

    Kill();
    Boot({.config = MissionsOn});
    EXPECT_TRUE(Shows("Mission 02"));
}

TEST_F(MissionsTest, NeitherAnUpgradeAtItsLastLevelNorLostStatisticsHoldUpTheChain) {
    Boot({.config = MissionsOn, .level = 5, .prefs = R"({"MissionLevel": 6,
        "MissionValueStart": 500, "ZendralIncrementalLevelMOVES": 9, "Zendral.Currency.Current": 9000})"});
    EXPECT_EQ(Pref("MissionValueStart"), Json(0));
    EXPECT_FALSE(HasButton("ClaimMission"));
    Tap("UpgradeMoves");
    Tap("ClaimMission");

    // The list has come round to it again.
    Boot({.config = MissionsOn, .prefs = R"({"MissionLevel": 21, "MissionValueStart": -1})"});
    Tap("ClaimMission");
    EXPECT_TRUE(Shows("Mission 22"));
}

TEST_F(MissionsTest, TheListRepeatsAndABadNumberIsTheFirstMission) {
    for (const auto& [saved, title] : {std::pair{16, "Mission 16"}, {-3, "Mission 01"}}) {
        Boot({.config = MissionsOn, .level = 5, .prefs = fmt::format(R"({{"MissionLevel": {}}})", saved)});
        EXPECT_TRUE(Shows(title));
        EXPECT_TRUE(Shows("Break 0/4 Locks"));
    }
}

// In a level the compact chip keeps its pill, which opens the mission's hint, clear of the claim that a done mission
// shows, at a narrow, a tall and a wide screen.
TEST_F(MissionsTest, TheClaimInALevelLeavesThePillToBeRead) {
    for (const char* size : {"540x960", "450x1050", "720x960"}) {
        Boot({.config = MissionsOn,
              .level = 8,
              .prefs = R"({"MissionLevel": 6, "Zendral.Currency.Current": 9000})",
              .size = size});
        if (Scene() != LevelScene) GoOnward();
        Tap("UpgradeMoves");
        WaitForButton("ClaimMission");
        for (const std::string& fault : Do("layout")["faults"].As<std::vector<std::string>>())
            EXPECT_EQ(fault.find("Mission"), std::string::npos) << size << ": " << fault;
        EXPECT_TRUE(HasButton("Mission")) << size;
        EXPECT_TRUE(Shows("1/1")) << size;
    }
}

// On the map the trail's nodes pass out of sight at the mission card's lower edge, and none lies under its words, at
// any level and screen.
TEST_F(MissionsTest, TheMapsNodesStayClearOfTheMissionCard) {
    for (const char* size : {"540x960", "450x1050", "414x896", "768x1024"})
        for (const int level : {13, 14, 15, 16}) {
            Boot({.config = MissionsOn, .level = level, .size = size});
            WaitForButton(fmt::format("Level {}", level));
            ASSERT_TRUE(Shows("Mission "));
            for (const std::string& fault : Do("layout")["faults"].As<std::vector<std::string>>())
                ADD_FAILURE() << size << ", level " << level << ": " << fault;
        }
}

}  // namespace
