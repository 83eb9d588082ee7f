/*
 * Drives the debug panel through a running game, the way a tester's finger would, and checks what
 * it does to the save, the screen, the log and the layout. Each test boots the game with its own
 * cohort or config, acts by taps and driver commands, then reads back preferences, events or
 * layout boxes. Events are consumed as they are read, so a test empties the queue before the step
 * it wants to judge. The last test checks that a default player sees no panel button.
 */
#include <filesystem>

#include "play/play_test.h"

namespace Testing {
namespace {

using Cheats = PlayTest;

TEST_F(Cheats, ThePanelChangesTheSaveAndTheConsoleLoadsALevel) {
    // The cheat sets the board, even below one already reached.
    Boot({.cohort = "testers", .level = 6, .prefs = R"({"MINIGAME_Merge Balloons": 30})"});
    // Drops what the launch itself reported, so that the empty check further down speaks of the
    // cheats alone.
    TakeEvents("transaction");
    Tap("Debug");
    // The checks follow from this order: LessBoosters takes Freeze from 3 to 2, ResetBoosters
    // brings it back to 3, and NextLevel moves 6 to 7.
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
    // Level 0 leads to the map, while a positive number loads that level.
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
    // Ten moves from 700 down to 160, 60 apart and one per frame at 60 a second, so the touch is a
    // drag and not a jump. The comma keeps the wait inside the loop.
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
    // The match below is exact, so earlier messages must go first.
    TakeEvents("log");
    Tap("TraceLevel");
    Wait(0.1f);
    EXPECT_THAT(logged(), testing::ElementsAre("^^^^^^ awake ^^^^^^^^^^^^^^", "^^^^^^ enabling ^^^^^^^^^^^^^^",
                                               "^^^^^^ start ^^^^^^^^^^^^^^"));
    Tap("Reload");
    Wait(1);
    const std::vector<std::string> reload = logged();
    // A reload logs other lines too, so only the presence of these two is asked, in no order.
    EXPECT_THAT(reload, testing::IsSupersetOf({"^^^^^^ disabling ^^^^^^^^^^^^^^", "^^^^^^ destroy ^^^^^^^^^^^^^^"}));
}

// The button stands in a corner that the room never reaches, over the tabs of the home screen and beside the boosters
// of a level, taking none of their touches; over the banner too, where one shows, as the game's own bars stand.
TEST_F(Cheats, TheButtonStandsClearOfTheScreensAndOverTheBanner) {
    Boot({.config = R"({"Publisher": {"debugPanel": true, "banner": true}})", .level = 7, .size = "450x1050"});
    const auto bottom = [](const Json& box) { return box["y"].As<int>() + box["height"].As<int>(); };
    const auto right = [](const Json& box) { return box["x"].As<int>() + box["width"].As<int>(); };
    const auto look = [&](const std::string& moment) {
        const Json layout = Do("layout");
        const std::vector<Json> boxes = layout["boxes"].Items();
        const auto named = [&](const char* what) {
            const auto box = std::ranges::find_if(boxes, [&](const Json& box) { return box["what"] == what; });
            if (box == boxes.end()) throw std::runtime_error(std::string("No ") + what + " in\n" + layout.Dump());
            return *box;
        };
        const Json button = named("Debug");
        EXPECT_LE(bottom(button), named("the banner")["y"].As<int>()) << moment;
        for (const Json& other : boxes) {
            if (other["kind"] != "button" || other["what"] == "Debug" || other["scene"].As<bool>()) continue;
            // The comparisons are strict, so boxes that only share an edge do not overlap: one
            // ending at x 50 and one starting at 50 pass.
            const bool overlaps = other["x"].As<int>() < right(button) && button["x"].As<int>() < right(other) &&
                                  other["y"].As<int>() < bottom(button) && button["y"].As<int>() < bottom(other);
            EXPECT_FALSE(overlaps) << moment << ": " << other.Dump();
        }
        for (const std::string& fault : layout["faults"].As<std::vector<std::string>>())
            EXPECT_EQ(fault.find("Debug"), std::string::npos) << moment << ": " << fault;
    };
    Wait(2);
    look("the map");
    GoOnward();
    // Twenty looks, half a second of play apart, cover ten seconds of the moving level.
    for (int step = 0; step < 20; ++step) {
        Do("playfor 0.5");
        look("level 7 in play");
    }
}

TEST_F(Cheats, APlayerHasNone) {
    Boot({.cohort = "default", .level = 6});
    Wait(1);
    EXPECT_FALSE(HasButton("Debug"));
}

}  // namespace
}  // namespace Testing
