#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "play/play_test.h"

namespace {

using Testing::Json;
using Settings = Testing::PlayTest;

TEST_F(Settings, SoundAndVibrationAreSwitchedAndRemembered) {
    // Starting play and releasing a balloon make both a sound and a haptic.
    const auto feedbackOfPlay = [this] {
        Wait(2);
        TakeEvents("sound");
        TakeEvents("haptic");
        Hold(270, 600, 0.1f);
        Hold(270, 600, 0.6f);
        Wait(0.5f);
        return std::pair(!TakeEvents("sound").empty(), !TakeEvents("haptic").empty());
    };
    Boot();
    EXPECT_EQ(feedbackOfPlay(), std::pair(true, false));

    Boot();
    // The gear folds the drawer again, which keeps the finger from the room while it is open.
    for (const char* button : {"Settings", "Sound", "Vibration", "Settings"}) {
        Tap(button);
        Wait(0.4f);
    }
    EXPECT_EQ(feedbackOfPlay(), std::pair(false, true));

    Boot();
    EXPECT_EQ(feedbackOfPlay(), std::pair(false, true));
}

TEST_F(Settings, ThePrivacyPolicyOfTheInstallOpensFromItsButtonAndFromItsNameButNotFromBesideIt) {
    // A game installed elsewhere, as a player has it.
    Boot({.content = {{"rooms/first.json", Engine::Resources::Text("rooms/first.json")}}});
    Tap("Settings");
    Wait(0.4f);
    Tap("PrivacyPolicy");
    const Json state = State();
    Json button;
    for (const Json& each : state["buttons"].Items())
        if (each["name"] == "PrivacyPolicy") button = each;
    const float x = button["x"].As<float>();
    const float y = button["y"].As<float>();
    // The word "Privacy" beside the button, then the drawer to the right of "policy", on the line below.
    Hold(x + 60, y - 12, 0.05f);
    Hold(x + 112, y + 12, 0.05f);
    Wait(0.2f);
    std::vector<std::string> asked;
    for (const Json& event : TakeEvents("url")) asked.push_back(event["name"].As<std::string>());
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], asked[1]);
    constexpr std::string_view Scheme = "file://";
    ASSERT_TRUE(asked[0].starts_with(Scheme)) << asked[0];
    const std::string page = asked[0].substr(Scheme.size());
    EXPECT_TRUE(page.ends_with("/share/gonflo/content/legal/privacy.html")) << page;
    const std::string text = Engine::Files::Read(page).value_or("");
    EXPECT_THAT(text, testing::HasSubstr("analytics log"));
    EXPECT_THAT(text, testing::HasSubstr("sends nothing about you"));
    EXPECT_EQ(Phase(), "waiting");
}

// Where nothing on the computer can open the page, the game says where it lies, over the folded drawer, until the
// player puts that away; where the desktop's opener runs, it is given the page and the game says nothing.
TEST_F(Settings, WhereNothingOpensThePrivacyPolicyTheGameSaysWhereItLies) {
    const Engine::Files::TemporaryFolder folder;
    const std::string standIn = folder.Path() + "/opener";
    // It writes what it was given aside and then renames it, so that the page is read whole once it is there.
    ASSERT_FALSE(Engine::Files::Replace(
        standIn, "#!/bin/sh\nprintf '%s' \"$1\" > \"$0.part\" && mv \"$0.part\" \"$0.asked\"\n"));
    std::filesystem::permissions(standIn, std::filesystem::perms::owner_all);
    for (const std::string& opener : {folder.Path() + "/none", standIn}) {
        const bool opens = opener == standIn;
        // A game installed elsewhere, as a player has it.
        Boot({.content = {{"rooms/first.json", Engine::Resources::Text("rooms/first.json")}}, .opener = opener});
        Tap("Settings");
        Wait(0.4f);
        Tap("PrivacyPolicy");
        Wait(1);
        const std::vector<Json> asked = TakeEvents("url");
        ASSERT_EQ(asked.size(), 1u) << opener;
        const std::string page = asked[0]["name"].As<std::string>().substr(std::string_view("file://").size());
        EXPECT_EQ(HasScreen("PageNotOpenedPopup"), !opens) << opener;
        EXPECT_EQ(Shows(page), !opens) << opener;
        if (opens) {
            // The opener runs beside the game, which it need not wait for: the time is that of its start alone, on
            // the machine's clock, however fast the game's frames pass.
            std::optional<std::string> given;
            for (int tries = 0; !given && tries < 400; ++tries) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                given = Engine::Files::Read(standIn + ".asked");
            }
            EXPECT_EQ(given, asked[0]["name"].As<std::string>()) << "the opener ran within 20 s";
            continue;
        }
        EXPECT_TRUE(page.ends_with("/share/gonflo/content/legal/privacy.html")) << page;
        EXPECT_FALSE(HasButton("Sound")) << "the drawer stands over the popup";
        Do("back");
        Wait(0.75f);
        EXPECT_FALSE(HasScreen("PageNotOpenedPopup"));
    }
}

// The open drawer is as wide as its buttons and lies over nothing that the player reads; the rest of the screen is
// dimmed behind it, and a touch there, beside the column of buttons or beside the tab that holds the privacy policy's
// name, leaves it open and reaches nothing: the gear alone folds it.
TEST_F(Settings, TheOpenDrawerKeepsToItsButtons) {
    const auto find = [](const Json& state, const char* name) {
        for (const Json& button : state["buttons"].Items())
            if (button["name"] == name) return button;
        return Json();
    };
    for (const char* size : {"540x960", "450x1050", "720x960", "414x896", "1440x3200"}) {
        const float width = float(std::stoi(size));
        for (const char* page : {"Ranks", "Home"}) {
            Boot({.level = 12, .size = size});
            WaitForButton("Level 12");
            if (page != std::string("Home")) Tap(page);
            for (const char* row : {"Sound", "PrivacyPolicy"}) {
                Tap("Settings");
                Wait(0.5f);
                const Json state = State();
                for (const std::string& fault : Do("layout")["faults"].As<std::vector<std::string>>())
                    ADD_FAILURE() << size << ", " << page << ": " << fault;
                // Level with the button: just right of the column beside the sound, and in the middle of the screen
                // beside the privacy policy, past the tab under its name. The touch that lands on the tab is the
                // tab's, as one on the drawer is the drawer's.
                const Json button = find(state, row);
                ASSERT_FALSE(button.IsNull()) << size << ", " << page << ": the drawer shows no " << row;
                const float x = row == std::string("Sound") ? button["x"].As<float>() * 2.5f : width / 2;
                Hold(x, button["y"].As<float>(), 0.05f);
                Wait(0.5f);
                EXPECT_TRUE(HasButton("Sound")) << size << ", " << page << ", beside " << row;
                EXPECT_TRUE(TakeEvents("url").empty()) << size << ", " << page << ", beside " << row;
                EXPECT_FALSE(HasButton("Level 12")) << size << ", " << page << ", beside " << row;
                Tap("Settings");
                Wait(0.5f);
                ASSERT_FALSE(HasButton("Sound")) << size << ", " << page << ": the gear left the drawer open";
            }
        }
    }
}

}  // namespace
