#include <algorithm>
#include <set>

#include "play/play_test.h"

// Nothing that a player reads may collide with anything else on the screen: the level at each of its moments and the
// screens that the crawler meets, under each cohort and at a tall, a narrow and a wide screen.
namespace {

using Testing::Json;

/// The top of a room's floor, in the room's own space, as the rooms' files give it.
constexpr float RoomFloorY = -6.25f;

class LayoutTest : public Testing::PlayTest, public testing::WithParamInterface<std::tuple<const char*, const char*>> {
protected:
    std::string Cohort() const { return std::get<0>(GetParam()); }
    std::string Size() const { return std::get<1>(GetParam()); }

    /// Notes each new fault with the moment and the screens that it was seen with. While the camera pans or climbs, the
    /// scene scrolls under what is on the canvas by design, and only a still view is held to keep clear of it.
    void Look(const std::string& moment) {
        const Json state = State();
        const Json camera = state["camera"];
        isStill = camera == lastCamera;
        lastCamera = camera;
        const Json faults = Do("layout")["faults"];
        for (const std::string& fault : faults.As<std::vector<std::string>>()) {
            if (!isStill && fault.find("in the scene") != std::string::npos) continue;
            // The crawler may have scrolled a page; what scrolls is held to keep clear when a screen opens.
            if (inCrawl && fault.ends_with(" as it scrolls")) continue;
            if (!seen.insert(fault).second) continue;
            ADD_FAILURE() << Cohort() << " at " << Size() << ", " << moment << " (scene " << state["scene"].Dump()
                          << ", screens " << state["screens"].Dump() << "): " << fault;
        }
    }
    /// Looks every quarter of a second for that long.
    void Watch(const std::string& moment, float seconds) {
        for (float waited = 0; waited < seconds; waited += 0.25f) {
            Wait(0.25f);
            Look(moment);
        }
    }
    /// Launches at that level and waits for a level or a map, past the question of consent that some cohorts ask.
    void Start(int level) {
        Launch({.cohort = Cohort(), .level = level, .size = Size()});
        WaitUntil("a level or a map", [this] {
            if (HasButton("Accept")) {
                Look("the question of consent");
                Tap("Accept");
            }
            return Scene() >= LevelScene;
        });
    }
    bool Ended() {
        const std::string phase = Phase();
        return phase == "won" || phase == "lost" || phase.empty();
    }

    std::set<std::string> seen;
    Json lastCamera;
    bool inCrawl = false;
    /// Whether the camera stood still since the look before.
    bool isStill = false;
};

TEST_P(LayoutTest, ALevelFromItsOpeningPanToItsEnd) {
    Start(6);
    GoOnward();
    for (float waited = 0; waited < 3; waited += 0.25f) {
        Wait(0.25f);
        Look("the opening pan");
        // The rooms pass under the middle of the screen on their way down.
        if (!isStill && Phase() == "waiting") {
            EXPECT_FALSE(Shows("Touch to play"));
        }
    }
    Do("down 270 560");
    Watch("a balloon growing", 0.75f);
    Do("up");
    for (int step = 0; step < 240 && !Ended(); ++step) {
        Do("playfor 0.25");
        Look("play and the climb");
    }
    Watch("the end of the level", 4);
}

TEST_P(LayoutTest, ALostLevel) {
    Start(6);
    GoOnward();
    Wait(3);
    // Small balloons, each a move, pay too little to open the lock.
    for (int tap = 0; tap < 40 && !Ended() && Moves() > 0; ++tap) Hold(270, 700, 0.05f);
    // A level against the clock is lost when the time runs out.
    for (int step = 0; step < 120 && !HasButton("Decline") && !Ended(); ++step) Watch("the clock running out", 1);
    Watch("the offer to go on", 3);
    if (HasButton("Decline")) Tap("Decline");
    Watch("a lost level", 4);
}

TEST_P(LayoutTest, TheScreensThatTheCrawlerMeets) {
    Start(12);
    Look("the map");
    inCrawl = true;
    for (int step = 0; step < 60; ++step) {
        Do("crawl 1");
        Wait(0.5f);
        Look("the crawl");
    }
}

// Before the first touch the upgrade cards stand under the room, and what stands on its floor is not hidden by them,
// their medals included, at the top of a highlight too; nor do their prices leave the screen.
class UpgradeCardsTest : public LayoutTest {};

TEST_P(UpgradeCardsTest, KeepBelowTheFloorOfTheFirstRoom) {
    Start(6);
    GoOnward();
    // The pan waits a second before it sets off.
    Wait(1.5f);
    Json camera;
    WaitUntil("the end of the opening pan", [&] {
        Wait(0.25f);
        const Json seen = State()["camera"];
        return std::exchange(camera, seen) == seen;
    });
    const float height = std::stof(Size().substr(Size().find('x') + 1));
    const float floor = height * (0.5f - (RoomFloorY - camera["y"].As<float>()) / camera["height"].As<float>());
    int medals = 0;
    const Json layout = Do("layout");
    for (const Json& box : layout["boxes"].Items()) {
        const float top = box["y"].As<float>();
        if (box["what"] == "the upgrade's medal") {
            ++medals;
            EXPECT_GE(top, floor - 1) << "a medal stands over the floor";
        }
        if (box["what"].As<std::string>().starts_with("Upgrade")) {
            EXPECT_LE(top + box["height"].As<float>(), height) << "a price is cut";
        }
    }
    EXPECT_EQ(medals, 3);
}

// A screen taller than the one laid out for is used as fully: the wheel's screen spreads from its title to its spin
// button over as much of the height as on a 9:16 one, and nothing leaves the screen; the leaderboard shows more rows,
// and the cards of a new booster and of the quests take the height.
class TallLayoutTest : public Testing::PlayTest {};

TEST_F(TallLayoutTest, ThePrizeWheelUsesTheHeightOfATallScreen) {
    struct Shape {
        const char* size;
        float width, height;
    };
    for (const Shape shape :
         {Shape{"540x960", 540, 960}, Shape{"1080x2400", 1080, 2400}, Shape{"1080x2280", 1080, 2280},
          Shape{"768x1024", 768, 1024}, Shape{"720x1680", 720, 1680}}) {
        SCOPED_TRACE(shape.size);
        Boot({.config = R"({"ABTestList": {"NEW_DAILY_REWARDS": true, "NEW_SPINNING_WHEEL": true},
                            "DailyRewardConfig": {"isEnabled": true}})",
              .level = 5,
              .prefs = R"({"DailyRewardFreeTutorialDone": 1, "DailyReward_WasTutorialDisplayed": 1})",
              .size = shape.size});
        WaitForButton("Spin");
        Wait(1);
        const Json layout = Do("layout");
        float top = shape.height, bottom = 0;
        for (const Json& box : layout["boxes"].Items()) {
            const float x = box["x"].As<float>(), y = box["y"].As<float>();
            const float width = box["width"].As<float>(), height = box["height"].As<float>();
            if (box["what"] == "Prize wheel") top = y;
            if (box["what"] == "Spin") bottom = y + height;
            EXPECT_GE(x, -1) << box.Dump();
            EXPECT_GE(y, -1) << box.Dump();
            EXPECT_LE(x + width, shape.width + 1) << box.Dump();
            EXPECT_LE(y + height, shape.height + 1) << box.Dump();
        }
        EXPECT_GE((bottom - top) / shape.height, 0.7f) << "from the title to the spin button";
        // The wedges' amounts fit their boxes however the wheel turns them.
        for (const std::string& fault : layout["faults"].As<std::vector<std::string>>()) ADD_FAILURE() << fault;
    }
}

/// A screen that a button of the map opens, and the share of the height that it spans at every shape, from the top of
/// its first box of one kind to the foot of its last of another: about as much as on a 9:16 screen, and more on a
/// taller one, which leaves no wider margins above and below it than a 9:16 one does.
struct TallScreen {
    const char* name;
    int level;
    const char* button;
    const char* shows;
    std::function<bool(const Json&)> isTop, isBottom;
    float share, tallShare;
    /// Whether a taller screen shows more of the boxes at the foot, in a column of equal steps.
    bool showsMore = false;
    const char* config = "{}";
};

class TallScreenTest : public Testing::PlayTest, public testing::WithParamInterface<TallScreen> {};

TEST_P(TallScreenTest, UsesTheHeightOfATallScreen) {
    const TallScreen& screen = GetParam();
    std::size_t shortCount = 0;
    for (const std::string size : {"540x960", "1080x2400", "1080x2280", "768x1024", "720x1680"}) {
        SCOPED_TRACE(size);
        Boot({.config = screen.config, .level = screen.level, .size = size});
        // A card that opens by itself does so at the first launch alone.
        Wait(1);
        if (!Shows(screen.shows)) Tap(screen.button);
        WaitForText(screen.shows);
        Wait(1.5f);
        const float width = std::stof(size.substr(0, size.find('x')));
        const float height = std::stof(size.substr(size.find('x') + 1));
        const bool isTall = height / width > 16.f / 9 + 0.01f;
        float top = height, bottom = 0;
        std::vector<float> feet;
        const Json layout = Do("layout");
        for (const Json& box : layout["boxes"].Items()) {
            if (screen.isTop(box)) top = std::min(top, box["y"].As<float>());
            if (screen.isBottom(box)) {
                bottom = std::max(bottom, box["y"].As<float>() + box["height"].As<float>());
                feet.push_back(box["y"].As<float>() + box["height"].As<float>());
            }
        }
        EXPECT_GE(top, 0);
        EXPECT_LE(bottom, height);
        EXPECT_GE((bottom - top) / height, isTall ? screen.tallShare : screen.share);
        if (screen.showsMore) {
            // Whole rows, none missing: each one step below the one before.
            std::ranges::sort(feet);
            for (std::size_t i = 2; i < feet.size(); ++i)
                EXPECT_NEAR(feet[i] - feet[i - 1], feet[1] - feet[0], 2) << "row " << i;
            if (size == "540x960") shortCount = feet.size();
            if (isTall) {
                EXPECT_GT(feet.size(), shortCount);
            }
        }
        // A text cut by the edge of the screen among them.
        for (const std::string& fault : layout["faults"].As<std::vector<std::string>>()) ADD_FAILURE() << fault;
    }
}

std::function<bool(const Json&)> Named(const char* what) {
    return [what](const Json& box) { return box["what"] == what; };
}

INSTANTIATE_TEST_SUITE_P(
    , TallScreenTest,
    testing::Values(
        // From the title to the last rank, with more ranks on a taller screen.
        TallScreen{"Leaderboard", 12, "Ranks", "Leaderboard", Named("Leaderboard"),
                   [](const Json& box) { return box["what"].As<std::string>().starts_with("#"); }, 0.55f, 0.65f, true},
        // From the title to the button, on a card over the level.
        TallScreen{"NewBooster", 7, "Play", "New booster!", Named("the title ribbon"), Named("Continue"), 0.45f, 0.58f},
        // From the title to the offer of a booster, on the card that opens by itself over the map.
        TallScreen{"Quests", 5, "Quests", "Inflate 10+", Named("the title ribbon"), Named("FreeBooster"), 0.55f, 0.65f,
                   false, R"({"ABTestList": {"SIMPLIFIED_QUEST_SYSTEM": true}})"}),
    [](const testing::TestParamInfo<TallScreen>& info) { return std::string(info.param.name); });

std::string NameOf(const testing::TestParamInfo<LayoutTest::ParamType>& info) {
    std::string size = std::get<1>(info.param);
    std::ranges::replace(size, 'x', '_');
    return std::string(std::get<0>(info.param)) + "_" + size;
}

const auto Cohorts =
    testing::Values("default", "ads_and_offers", "lives_and_energy", "carousel_and_lucky_wheel",
                    "mini_games_map_and_daily_chest", "fever_and_dioramas", "bombs_and_lessons", "timed", "testers");

INSTANTIATE_TEST_SUITE_P(, LayoutTest, testing::Combine(Cohorts, testing::Values("540x960", "450x1050", "720x960")),
                         NameOf);
INSTANTIATE_TEST_SUITE_P(, UpgradeCardsTest,
                         testing::Combine(Cohorts,
                                          testing::Values("540x960", "450x1050", "720x960", "414x896", "768x1024")),
                         NameOf);

}  // namespace
