#include <filesystem>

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

TEST_F(Cheats, ThePanelSavesTheScreenAndLogsTheLifeOfTheLevel) {
    Boot({.cohort = "testers", .level = 2});
    WaitForScene(LevelScene);
    Tap("Debug");
    // The last lines lie below the panel's fold.
    Do("down 270 760");
    for (int y = 700; y >= 160; y -= 60) Do(fmt::format("move 270 {}", y)), Wait(1.f / 60);
    Do("up");
    Wait(0.5f);

    Tap("Screenshot");
    EXPECT_TRUE(std::filesystem::exists(DataPath() + "/screenshot_Level.png"));

    const auto logged = [this] {
        std::vector<std::string> messages;
        for (const Json& entry : TakeEvents("log")) messages.push_back(entry["name"].As<std::string>());
        return messages;
    };
    TakeEvents("log");
    Tap("TraceLevel");
    Wait(0.1f);
    EXPECT_THAT(logged(), testing::ElementsAre("^^^^^^ awake ^^^^^^^^^^^^^^", "^^^^^^ enabling ^^^^^^^^^^^^^^",
                                               "^^^^^^ start ^^^^^^^^^^^^^^"));
    Tap("Reload");
    Wait(1);
    const std::vector<std::string> reload = logged();
    EXPECT_THAT(reload, testing::IsSupersetOf({"^^^^^^ disabling ^^^^^^^^^^^^^^", "^^^^^^ destroy ^^^^^^^^^^^^^^"}));
}

TEST_F(Cheats, APlayerHasNone) {
    Boot({.cohort = "default", .level = 6});
    Wait(1);
    EXPECT_FALSE(HasButton("Debug"));
}

}  // namespace
}  // namespace Testing
