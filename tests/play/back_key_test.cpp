#include <set>

#include "engine/storage/resources.h"
#include "play/play_test.h"

// The back key asks only the frame's top popup, and closes it where its settings allow; it leaves the pages of the
// home screen, the settings drawer and every other popup to their own buttons.
namespace {

using BackKeyTest = Testing::PlayTest;

TEST_F(BackKeyTest, LeavesThePagesOfTheHomeScreenAndTheDrawerAlone) {
    struct Case {
        std::vector<std::string> taps;
        /// Whether the drawer's buttons and the map's level can be reached, before the key and after it.
        bool drawer;
        bool map;
    };
    const std::vector<Case> cases = {
        {{"Ranks"}, false, false},   {{"Shop"}, false, false},
        {{"Settings"}, true, false}, {{"Ranks", "Settings"}, true, false},
        {{}, false, true},
    };
    for (const Case& test : cases) {
        Boot({.level = 12});
        WaitForButton("Level 12");
        for (const std::string& button : test.taps) {
            Tap(button);
            Wait(0.5f);
        }
        for (const char* moment : {"before the back key", "after it"}) {
            const std::string what = fmt::format("{}, {}", fmt::join(test.taps, ", "), moment);
            EXPECT_EQ(HasButton("Sound"), test.drawer) << what;
            EXPECT_EQ(HasButton("Level 12"), test.map) << what;
            Do("back");
            Wait(0.75f);
        }
    }
}

// A popup of the frame that may close with the key goes, and what lay under it stays; one outside the frame waits for
// its own buttons, close button or not.
TEST_F(BackKeyTest, ClosesOnlyAPopupOfTheFrameThatMayCloseWithIt) {
    struct Case {
        Options options;
        /// What the game shows once it has settled, and what a player taps then.
        std::string first;
        std::vector<std::string> taps;
        /// A button of what is on top, and whether the key takes it away.
        std::string button;
        bool closes;
    };
    const std::vector<Case> cases = {
        // The quests open by themselves at level 30, once the day's gift has been closed.
        {{.cohort = "default", .level = 30}, "Close", {"Close"}, "FreeBooster", true},
        // The day's gift has a close button, but is no popup of the frame.
        {{.cohort = "default", .level = 30}, "Claim", {}, "Claim", false},
        // An item just bought is shown on its own over the shop.
        {{.level = 30, .prefs = fmt::format(R"({{"{}": 5000}})", CoinsKey)},
         "Level 30",
         {"Shop", "Unlock"},
         "Continue",
         false},
        {{.cohort = "testers", .level = 30}, "Level 30", {"SurvivalMode", "Tickets"}, "Close", false},
    };
    for (const Case& test : cases) {
        Boot(test.options);
        WaitForButton(test.first);
        for (const std::string& button : test.taps) Tap(button);
        WaitForButton(test.button);
        const std::string moment = fmt::format("after {}", fmt::join(test.taps, ", "));
        Do("back");
        Wait(0.75f);
        EXPECT_EQ(HasButton(test.button), !test.closes) << moment;
    }
}

// A prize waiting to be claimed keeps the key, and so does the wheel that gave it, which only its own close button
// leaves: a spin under way would go with it.
TEST_F(BackKeyTest, LeavesAPrizeThatWaitsToBeClaimedAndTheWheelUnderIt) {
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
    EXPECT_TRUE(HasScreen("WheelSystemScreen"));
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

/// The back key does on every popup of the frame that may close with it what its close button does, and nothing on
/// every other popup and page that the crawler meets. A twin of the game, started alike and given the same touches,
/// presses that button where the test presses the key, or only waits, and the two must then show the same. Where the
/// two part for any other reason, the twin plays the test's game over again.
class TheWayBack : public Testing::PlayTest, public testing::WithParamInterface<Start> {
public:
    /// The test's game does it, and the twin with it.
    void Both(const std::string& command) {
        Do(command);
        Twin(command);
        history.push_back(command);
    }
    /// Where the key may close what has not been looked at yet, the test presses the key and the twin the way that
    /// closes it; elsewhere the test presses the key and the twin waits.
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
            std::string next;
            for (const Json& button : state["buttons"].Items())
                if (button["name"] == "Close" || button["name"] == "Back") next = button["name"].As<std::string>();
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
    /// What a finger taps to do what the back key does, or null where the key does nothing: of the popups of the frame
    /// that may close with the key, the one on top, by its close button or, for the earnings made while away, which
    /// have none, by a touch beside it.
    static Json WayBack(const Json& state) {
        const auto screens = state["screens"].As<std::vector<std::string>>();
        if (screens.empty()) return {};
        if (screens.back() == "OfflineEarningsView") return Json::Object({{"name", "Beside"}, {"x", 20}, {"y", 100}});
        if (screens.back() != "QuestsScreen" && screens.back() != "RvNotAvailablePopup") return {};
        for (const Json& button : state["buttons"].Items())
            if (button["name"] == "Close") return button;
        return {};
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
    EXPECT_GE(took.size() + kept.size(), 5u);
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
    testing::Values(Start{"TheMapAtLevel12", "default", 12},
                    Start{"TheMapAtLevel30", "default", 30, nullptr, {"Quests"}, {"Chest Chase", "Battle pass"}},
                    Start{"AWonLevel", "default", 12, WinTheLevel},
                    // The race's offer waits for a yes or a no.
                    Start{"TheRace", "default", 12, RunTheRace, {}, {"Not now", "Episode Race", "Race over"}},
                    Start{"TheNoAdsOffer", "ads_and_offers", 12, OpenTheNoAdsOffer, {}, {"No ads"}}),
    [](const testing::TestParamInfo<Start>& start) { return start.param.name; });

}  // namespace
