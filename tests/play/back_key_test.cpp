#include <set>

#include "engine/storage/resources.h"
#include "play/play_test.h"

// The back key closes what is on top of the home screen when no popup is: the settings drawer first, then any page
// but the map.
namespace {

using BackKeyTest = Testing::PlayTest;

TEST_F(BackKeyTest, ClosesTheDrawerThenLeadsBackToTheMap) {
    struct Case {
        std::vector<std::string> taps;
        /// After each press: whether the drawer's buttons and the map's level can be reached.
        std::vector<std::pair<bool, bool>> after;
    };
    const std::vector<Case> cases = {
        {{"Ranks"}, {{false, true}}},
        {{"Shop"}, {{false, true}}},
        {{"Settings"}, {{false, true}}},
        // The drawer over the leaderboard goes first, and the leaderboard with the next press.
        {{"Ranks", "Settings"}, {{false, false}, {false, true}}},
        // On the map with nothing open, the key leaves it be.
        {{}, {{false, true}}},
    };
    for (const Case& test : cases) {
        Boot({.level = 12});
        WaitForButton("Level 12");
        for (const std::string& button : test.taps) {
            Tap(button);
            Wait(0.5f);
        }
        for (const auto& [drawer, map] : test.after) {
            Do("back");
            Wait(0.75f);
            const std::string moment = fmt::format("after {} and a press of the back key", fmt::join(test.taps, ", "));
            EXPECT_EQ(HasButton("Sound"), drawer) << moment;
            EXPECT_EQ(HasButton("Level 12"), map) << moment;
        }
    }
}

// A popup without a way back waits for its own buttons, and keeps the key from what lies under it.
TEST_F(BackKeyTest, LeavesAPrizeThatWaitsToBeClaimed) {
    Boot({.cohort = "default", .level = 8});
    Wait(1.5f);
    while (HasButton("Close")) {
        Tap("Close");
        Wait(1.5f);
    }
    Tap("Calendar");
    Wait(1.5f);
    while (HasButton("Close")) {
        Tap("Close");
        Wait(1.5f);
    }
    Tap("DailyReward");
    Wait(1.5f);
    Tap("Spin");
    WaitForButton("Claim");
    Do("back");
    Wait(1);
    EXPECT_TRUE(HasScreen("WheelSystemPrizePopup"));
    EXPECT_TRUE(HasButton("Claim"));
    Tap("Claim");
    Wait(1);
    Do("back");
    Wait(1);
    EXPECT_FALSE(HasScreen("WheelSystemScreen"));
}

}  // namespace

namespace {

using Testing::Json;

constexpr const char* Cohort = "default";
/// Of the crawl, a quarter of a second each.
constexpr int Steps = 240;

struct Start {
    const char* name;
    int level;
    /// Wins the level first, and moves on past the win screen, where the new shape's card waits.
    bool winFirst = false;
};

/// The back key does on every popup and page that the crawler meets what its close or back button does. A twin of the
/// game, started alike and given the same touches, presses that button where the test presses the key, and the two
/// must then show the same. Where the two part for any other reason, the twin plays the test's game over again.
class TheWayBack : public Testing::PlayTest, public testing::WithParamInterface<Start> {
protected:
    void StartTwin() {
        twin.reset();
        const auto write = [this](const std::string& name, const std::string& text) {
            const std::string path = twinFolder.Path() + "/" + name;
            if (const std::error_code error = Engine::Files::Replace(path, text)) throw std::system_error(error, path);
            return path;
        };
        const std::string config = Engine::Resources::Text(fmt::format("cohorts/{}.json", Cohort));
        const std::string prefs = fmt::format(R"({{"{}": {}}})", LevelKey, GetParam().level);
        twin.emplace(std::vector<std::string>{"--data", fmt::format("{}/data{}", twinFolder.Path(), ++runs), "--config",
                                              write("config.json", config), "--prefs", write("prefs.json", prefs),
                                              "--seed", "1", "--clock", "2027-01-15T10:00:00Z", "--size", "540x960"},
                     "UTC");
        for (const std::string& command : history) Twin(command);
    }
    Json Twin(const std::string& command) {
        Json answer = twin->Ask(command);
        if (answer.Has("error")) throw std::runtime_error(fmt::format("the twin, at {}: {}", command, answer.Dump()));
        return answer;
    }
    /// The test's game does it, and the twin with it.
    void Both(const std::string& command) {
        Do(command);
        Twin(command);
        history.push_back(command);
    }
    /// What a player sees, and can tap; but for the prompt before a level, which the first touch anywhere puts away,
    /// as the twin's finger does and the key does not.
    static Json Seen(const Json& state) {
        Json names = Json::Array();
        for (const Json& button : state["buttons"].Items()) names.Push(button["name"]);
        Json texts = Json::Array();
        for (const Json& text : state["texts"].Items())
            if (text != "Touch to play") texts.Push(text);
        return Json::Object(
            {{"scene", state["scene"]}, {"screens", state["screens"]}, {"texts", texts}, {"buttons", names}});
    }
    /// The close or back button in front of all others, or null.
    static Json WayBack(const Json& state) {
        // The new shape's card has no close button: the way on is its way back.
        const auto texts = state["texts"].As<std::vector<std::string>>();
        const bool isCard = std::ranges::find(texts, "New shape") != texts.end();
        Json way;
        for (const Json& button : state["buttons"].Items()) {
            const auto name = button["name"].As<std::string>();
            if (name == "Close" || name == "Back" || (isCard && (name == "Continue" || name == "Decline")))
                way = button;
        }
        return way;
    }
    /// Where there is a way back on what has not been looked at yet, the test presses the key and the twin the way.
    void Look() {
        const Json before = State();
        if (Seen(before) != Seen(twin->Ask("state"))) StartTwin();
        const Json way = WayBack(before);
        if (way.IsNull() || !looked.insert(Seen(before)["buttons"].Dump()).second) return;

        for (const char* command : {"wait 0.1", "back", "wait 1"}) {
            Do(command);
            history.emplace_back(command);
        }
        Twin(fmt::format("down {} {}", way["x"].Dump(), way["y"].Dump()));
        Twin("wait 0.1");
        Twin("up");
        Twin("wait 1");
        const Json keyed = Seen(State());
        const Json pressed = Seen(twin->Ask("state"));
        // Named by the first words that the way back took away, which are most often its title.
        std::string what = before["screens"].Dump();
        const Json seenBefore = Seen(before);
        for (const Json& text : seenBefore["texts"].Items()) {
            const auto words = text.As<std::string>();
            if (!std::ranges::count(pressed["texts"].Items(), text) && std::ranges::none_of(words, isdigit) &&
                std::ranges::any_of(words, isalpha)) {
                what = words;
                break;
            }
        }
        what = fmt::format("{} on scene {}, {}", way["name"].As<std::string>(), before["scene"].Dump(), what);
        took.push_back(what);
        EXPECT_EQ(keyed.Dump(), pressed.Dump()) << "the back key, and then " << what;
        if (keyed != pressed) StartTwin();
    }

    Engine::Files::TemporaryFolder twinFolder;
    std::optional<Testing::DriverProcess> twin;
    std::vector<std::string> history;
    int runs = 0;
    std::set<std::string> looked;
    std::vector<std::string> took;
};

TEST_P(TheWayBack, IsTakenByTheBackKeyOnEveryPopupAndPage) {
    Launch({.cohort = Cohort, .level = GetParam().level});
    StartTwin();
    Both("wait 3");
    if (GetParam().winFirst) {
        for (const char* command : {"onward", "play", "wait 8", "tap Next", "wait 3"}) Both(command);
        Look();
    }
    for (int step = 0; step < Steps; ++step) {
        Both("crawl 0.25");
        Both("wait 0.5");
        Look();
    }
    for (const std::string& what : took) fmt::print("The back key took {}\n", what);
    // Enough that the crawl cannot have missed them all.
    EXPECT_GE(took.size(), 5u);
}

INSTANTIATE_TEST_SUITE_P(From, TheWayBack,
                         testing::Values(Start{"TheMapAtLevel12", 12}, Start{"TheMapAtLevel30", 30},
                                         Start{"AWonLevel", 12, true}),
                         [](const testing::TestParamInfo<Start>& start) { return start.param.name; });

}  // namespace
