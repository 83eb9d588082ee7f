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

// What opens over a page of the home screen, with a way back of its own, goes with the key, and the page stays; the
// next press leads to the map.
TEST_F(BackKeyTest, ClosesWhatIsOpenOnAPageAndStaysOnIt) {
    struct Case {
        Options options;
        std::vector<std::string> taps;
        /// Its way back, and a button of the page under it.
        std::string way;
        std::string page;
    };
    const std::vector<Case> cases = {
        // An item just bought is shown on its own over the shop, and its way on is its way back.
        {{.level = 30, .prefs = fmt::format(R"({{"{}": 5000}})", CoinsKey)}, {"Shop", "Unlock"}, "Continue", "Unlock"},
        {{.cohort = "testers", .level = 30}, {"SurvivalMode", "Tickets"}, "Close", "Join"},
    };
    for (const Case& test : cases) {
        Boot(test.options);
        WaitForButton("Level 30");
        for (const std::string& button : test.taps) Tap(button);
        WaitForButton(test.way);
        const std::string moment = fmt::format("after {}", fmt::join(test.taps, ", "));
        Do("back");
        Wait(0.75f);
        EXPECT_FALSE(HasButton(test.way)) << moment;
        EXPECT_TRUE(HasButton(test.page)) << moment;
        Do("back");
        Wait(0.75f);
        EXPECT_TRUE(HasButton("Level 30")) << moment << ", and a second press";
    }
}

// A round of survival mode leads back to its page, where the key closes what is open on it, and then leads to the map,
// and leaves it there.
TEST_F(BackKeyTest, LeadsToTheMapAfterARoundOfSurvivalMode) {
    Boot({.config = R"({"ABTestList": {"NEW_SURVIVAL": true}})", .level = 12});
    WaitForButton("Level 12");
    Tap("SurvivalMode");
    Tap("Join");
    Tap("PlayRound");
    WaitForScene(LevelScene);
    // The scripted player is now and then unlucky with the enemies, and a lost round leads back alike.
    Play();
    WaitForButton("PlayRound");
    // Giving up asks first, on the page, and the key keeps going, as that popup's way back does.
    Tap("GiveUp");
    WaitForButton("Keep going");
    Do("back");
    Wait(0.75f);
    EXPECT_FALSE(HasButton("Keep going"));
    EXPECT_TRUE(HasButton("PlayRound"));
    for (const char* press : {"on the page of the run", "on the map"}) {
        Do("back");
        Wait(0.75f);
        // The run's tab is a button everywhere but on its own page.
        EXPECT_TRUE(HasButton("SurvivalMode")) << press;
        EXPECT_FALSE(HasButton("Map")) << press;
    }
}

// A popup without a way back waits for its own buttons, and keeps the key from what lies under it.
TEST_F(BackKeyTest, LeavesAPrizeThatWaitsToBeClaimed) {
    Boot({.cohort = "default", .level = 8});
    CloseWhatOpens();
    Tap("Calendar");
    CloseWhatOpens();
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

/// Of the crawl, a quarter of a second each.
constexpr int Steps = 240;

class TheWayBack;

struct Start {
    const char* name;
    const char* cohort;
    int level;
    /// What a player does first, by touches, before the crawl.
    std::function<void(TheWayBack&)> prelude;
    /// The titles of what the key must have taken the way back from, and the words of what it must have left be.
    std::vector<std::string> takenFrom;
    std::vector<std::string> keptOn;
};

/// The back key does on every popup and page that the crawler meets what its close or back button does, and nothing
/// where there is no way back. A twin of the game, started alike and given the same touches, presses that button
/// where the test presses the key, or only waits, and the two must then show the same. Where the two part for any
/// other reason, the twin plays the test's game over again.
class TheWayBack : public Testing::PlayTest, public testing::WithParamInterface<Start> {
public:
    /// The test's game does it, and the twin with it.
    void Both(const std::string& command) {
        Do(command);
        Twin(command);
        history.push_back(command);
    }
    /// Where there is a way back on what has not been looked at yet, the test presses the key and the twin the way;
    /// where there is none, the test presses the key and the twin waits.
    void Look() {
        const Json before = State();
        if (Seen(before) != Seen(twin->Ask("state"))) StartTwin();
        if (!looked.insert(Sight(before)).second) return;
        const Json way = WayBack(before);

        for (const char* command : {"wait 0.1", "back", "wait 1"}) {
            Do(command);
            history.emplace_back(command);
        }
        if (way.IsNull()) {
            Twin("wait 0.1");
        } else {
            Twin(fmt::format("down {} {}", way["x"].Dump(), way["y"].Dump()));
            Twin("wait 0.1");
            Twin("up");
        }
        Twin("wait 1");
        const Json keyed = Seen(State());
        const Json pressed = Seen(twin->Ask("state"));
        const Json seenBefore = Seen(before);
        std::vector<std::string> words;
        for (const Json& text : seenBefore["texts"].Items())
            if (IsWords(text.As<std::string>())) words.push_back(text.As<std::string>());
        if (way.IsNull()) {
            keptWords.insert(words.begin(), words.end());
            kept.push_back(fmt::format("on scene {}, {}", before["scene"].Dump(), fmt::join(words, " / ")));
        } else {
            // Named by the first words that the way back took away, which are most often its title.
            std::string what = before["screens"].Dump();
            for (const std::string& text : words)
                if (!std::ranges::count(pressed["texts"].Items(), Json(text))) {
                    what = text;
                    break;
                }
            took.push_back(
                fmt::format("{} on scene {}, {}", way["name"].As<std::string>(), before["scene"].Dump(), what));
        }
        EXPECT_EQ(keyed.Dump(), pressed.Dump())
            << "the back key, and then " << (way.IsNull() ? "nothing " + kept.back() : took.back());
        if (keyed != pressed) StartTwin();
    }
    /// Taps through what opens, as a player who takes each gift does, and looks at each, until a button or text
    /// shows that holds those words.
    void TapThroughTo(const std::string& words) {
        for (int tries = 0; tries < 12; ++tries) {
            const bool isThere = HasButton(words) || Shows(words);
            Look();
            if (isThere) return;
            if (HasButton(words) || Shows(words)) continue;
            const Json state = State();
            const Json way = WayBack(state);
            std::string next = way.IsNull() ? "" : way["name"].As<std::string>();
            for (const Json& button : state["buttons"].Items())
                if (button["name"] == "Claim" || button["name"] == "Continue" || button["name"] == "Accept")
                    next = button["name"].As<std::string>();
            if (next.empty()) break;
            Both("tap " + next);
            Both("wait 2");
        }
        throw std::runtime_error(fmt::format("\"{}\" never showed\n{}", words, State().Dump()));
    }

protected:
    void StartTwin() {
        twin.reset();
        const auto write = [this](const std::string& name, const std::string& text) {
            const std::string path = twinFolder.Path() + "/" + name;
            if (const std::error_code error = Engine::Files::Replace(path, text)) throw std::system_error(error, path);
            return path;
        };
        const std::string config = Engine::Resources::Text(fmt::format("cohorts/{}.json", GetParam().cohort));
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
    /// Words a player reads, rather than a number or a count.
    static bool IsWords(const std::string& text) {
        return std::ranges::none_of(text, isdigit) && std::ranges::any_of(text, isalpha);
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
    /// What tells one popup or page from another: its buttons and its words, without the numbers that change as
    /// the clock runs.
    static std::string Sight(const Json& state) {
        Json seen = Seen(state);
        Json words = Json::Array();
        for (const Json& text : seen["texts"].Items())
            if (IsWords(text.As<std::string>())) words.Push(text);
        return Json::Object({{"buttons", seen["buttons"]}, {"words", words}}).Dump();
    }
    /// What a finger taps to do what the back key does, or null where the key does nothing: the close or back
    /// button in front of all others; else beside a popup that a touch there closes; else the gear while the settings
    /// drawer is open; else the map's tab on another page of the home screen.
    static Json WayBack(const Json& state) {
        // The new shape's card has no close button, nor has an item just bought, shown over the shop (the one page
        // whose tab says "Shop"): the way on is their way back.
        const auto texts = state["texts"].As<std::vector<std::string>>();
        const bool isCard = std::ranges::count(texts, "New shape") || std::ranges::count(texts, "Shop");
        Json way;
        Json gear;
        Json map;
        bool isDrawerOpen = false;
        for (const Json& button : state["buttons"].Items()) {
            const auto name = button["name"].As<std::string>();
            if (name == "Close" || name == "Back" || (isCard && (name == "Continue" || name == "Decline")))
                way = button;
            isDrawerOpen |= name == "Sound";
            if (name == "Settings") gear = button;
            if (name == "Map") map = button;
        }
        if (!way.IsNull()) return way;
        // The earnings made while away wait for their claim, but a touch beside the popup puts them away for later.
        const auto screens = state["screens"].As<std::vector<std::string>>();
        if (!screens.empty() && screens.back() == "OfflineEarningsView")
            return Json::Object({{"name", "Beside"}, {"x", 20}, {"y", 100}});
        return isDrawerOpen ? gear : map;
    }

    Engine::Files::TemporaryFolder twinFolder;
    std::optional<Testing::DriverProcess> twin;
    std::vector<std::string> history;
    int runs = 0;
    std::set<std::string> looked;
    std::vector<std::string> took;
    std::vector<std::string> kept;
    /// Of all that the key did nothing on.
    std::set<std::string> keptWords;
};

TEST_P(TheWayBack, IsTakenByTheBackKeyOnEveryPopupAndPage) {
    Launch({.cohort = GetParam().cohort, .level = GetParam().level});
    StartTwin();
    Both("wait 3");
    if (GetParam().prelude) GetParam().prelude(*this);
    for (int step = 0; step < Steps; ++step) {
        Both("crawl 0.25");
        Both("wait 0.5");
        Look();
    }
    for (const std::string& what : took) fmt::print("The back key took {}\n", what);
    for (const std::string& what : kept) fmt::print("The back key did nothing {}\n", what);
    // Enough that the crawl cannot have missed them all.
    EXPECT_GE(took.size(), 5u);
    for (const std::string& title : GetParam().takenFrom)
        EXPECT_TRUE(std::ranges::any_of(took, [&](const std::string& what) { return what.ends_with(", " + title); }))
            << "the key never took the way back from " << title;
    for (const std::string& words : GetParam().keptOn)
        EXPECT_TRUE(keptWords.contains(words)) << "the key was never pressed on " << words;
}

/// Wins the level, and moves on past the win screen, where the new shape's card waits.
void WinTheLevel(TheWayBack& test) {
    for (const char* command : {"onward", "play", "wait 8", "tap Next", "wait 3"}) test.Both(command);
    test.Look();
}

/// On a first visit the race is offered a level on, once level 12 is won. Then its standings; and a day on, every
/// rival has finished, and the race is lost.
void RunTheRace(TheWayBack& test) {
    WinTheLevel(test);
    test.TapThroughTo("Start");
    for (const char* command : {"tap Start", "wait 1", "tap Race", "wait 1"}) test.Both(command);
    test.Look();
    for (const char* command : {"skip 86400", "wait 6"}) test.Both(command);
    test.TapThroughTo("Race over");
}

void OpenTheNoAdsOffer(TheWayBack& test) {
    test.TapThroughTo("NoAds");
    for (const char* command : {"tap NoAds", "wait 1"}) test.Both(command);
    test.Look();
}

INSTANTIATE_TEST_SUITE_P(
    From, TheWayBack,
    testing::Values(Start{"TheMapAtLevel12", "default", 12}, Start{"TheMapAtLevel30", "default", 30},
                    Start{"AWonLevel", "default", 12, WinTheLevel},
                    // The race's offer waits for a yes or a no.
                    Start{"TheRace", "default", 12, RunTheRace, {"Episode Race", "Race over"}, {"Not now"}},
                    Start{"TheNoAdsOffer", "ads_and_offers", 12, OpenTheNoAdsOffer, {"No ads"}}),
    [](const testing::TestParamInfo<Start>& start) { return start.param.name; });

}  // namespace
