#include "play/play_test.h"

namespace Testing {
namespace {

using Cheats = PlayTest;

TEST_F(Cheats, ThePanelChangesTheSaveAndTheConsoleLoadsALevel) {
    // The cheat sets the board, even below one already reached.
    Boot({.cohort = "testers", .level = 6, .prefs = R"({"MINIGAME_Merge Balloons": 30})"});
    TakeEvents("transaction");
    Tap("Debug");
    for (const char* cheat : {"NextLevel", "MoreCoins", "OpenBoards", "LessBoosters"}) Tap(cheat);
    EXPECT_TRUE(Shows("Freeze 2"));
    Tap("ResetBoosters");
    EXPECT_TRUE(Shows("Freeze 3"));
    EXPECT_TRUE(Shows("Level 7"));
    EXPECT_TRUE(Shows("Coins 1000000"));
    EXPECT_EQ(Pref("MINIGAME_Merge Balloons"), Json(25));
    EXPECT_TRUE(TakeEvents("transaction").empty());

    const auto enter = [this](const std::string& command) {
        Tap("Console");
        Do("type " + command);
        Wait(0.1f);
        Do("key Enter");
        Wait(1);
    };
    enter("LoadLevel 0");
    EXPECT_EQ(Scene(), MapScene);
    enter("LoadLevel 3");
    EXPECT_EQ(LevelState()["number"], Json(3));
    EXPECT_FALSE(HasButton("NextLevel"));
}

TEST_F(Cheats, APlayerHasNone) {
    Boot({.cohort = "default", .level = 6});
    Wait(1);
    EXPECT_FALSE(HasButton("Debug"));
}

}  // namespace
}  // namespace Testing
