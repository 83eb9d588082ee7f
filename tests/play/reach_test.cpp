#include <set>

#include "play/play_test.h"
#include "play/reach_faults.h"

// Every control that the crawler meets takes touches over 44 dp, and every text that it meets reads at 10 dp or more,
// under each cohort and at a tall, a narrow and a wide screen; so does a level in play, but for a balloon's number,
// which takes a share of its balloon by the balloon's size and may be smaller on the smallest.
namespace {

using Testing::Json;

class ReachTest : public Testing::PlayTest, public testing::WithParamInterface<std::tuple<const char*, const char*>> {
protected:
    std::string Cohort() const { return std::get<0>(GetParam()); }
    std::string Size() const { return std::get<1>(GetParam()); }

    /// A fault counts once two looks in a row have seen it: a control that pops in or a number that grows passes
    /// through small sizes by design.
    void Look(const std::string& moment) {
        const Json state = State();
        std::set<std::string> now;
        for (const std::string& fault : Testing::ReachFaults(Do("layout"), Size())) {
            now.insert(fault);
            if (!before.contains(fault) || !seen.insert(fault).second) continue;
            ADD_FAILURE() << Cohort() << " at " << Size() << ", " << moment << " (scene " << state["scene"].Dump()
                          << ", screens " << state["screens"].Dump() << "): " << fault;
        }
        before = std::move(now);
    }
    void Start(int level) {
        Launch({.cohort = Cohort(), .level = level, .size = Size()});
        WaitUntil("a level or a map", [this] {
            if (HasButton("Accept")) Tap("Accept");
            return Scene() >= LevelScene;
        });
    }

    bool Ended() {
        const std::string phase = Phase();
        return phase == "won" || phase == "lost" || phase.empty();
    }

    std::set<std::string> seen, before;
};

TEST_P(ReachTest, TheScreensThatTheCrawlerMeets) {
    Start(12);
    for (int step = 0; step < 60; ++step) {
        Do("crawl 1");
        Wait(0.5f);
        Look("the crawl");
    }
}

TEST_P(ReachTest, ALevelInPlay) {
    Start(9);
    GoOnward();
    for (int glance = 0; glance < 16; ++glance) {
        Wait(0.25f);
        Look("the start of the level");
    }
    for (int step = 0; step < 120 && !Ended(); ++step) {
        Do("playfor 0.25");
        Look("play");
    }
}

INSTANTIATE_TEST_SUITE_P(, ReachTest,
                         testing::Combine(testing::Values("default", "ads_and_offers", "lives_and_energy",
                                                          "carousel_and_lucky_wheel", "mini_games_map_and_daily_chest",
                                                          "fever_and_dioramas", "bombs_and_lessons", "timed",
                                                          "testers"),
                                          testing::Values("540x960", "450x1050", "720x960")),
                         [](const testing::TestParamInfo<ReachTest::ParamType>& info) {
                             std::string size = std::get<1>(info.param);
                             std::ranges::replace(size, 'x', '_');
                             return std::string(std::get<0>(info.param)) + "_" + size;
                         });

}  // namespace

namespace {

using Reach = Testing::PlayTest;

/// The art of the button of that name in the layout, in pixels from the top left: left, top, right, bottom.
std::array<float, 4> ArtOf(const Testing::Json& layout, const std::string& name) {
    for (const Testing::Json& box : layout["boxes"].Items()) {
        if (box["kind"] != "button" || box["what"] != name) continue;
        const Testing::Json& art = box.Has("art") ? box["art"] : box;
        const float x = art["x"].As<float>(), y = art["y"].As<float>();
        return {x, y, x + art["width"].As<float>(), y + art["height"].As<float>()};
    }
    throw std::runtime_error("no button " + name + " in the layout");
}

// The mission chip and its claim hang one under the other with a sliver between them, and their touch rectangles
// overlap there: a tap between the two goes to the one that it lies nearer, and never to the room behind.
TEST_F(Reach, ATapBetweenTwoNearControlsReachesTheNearerOne) {
    Boot({.cohort = "default", .level = 7});
    GoOnward();
    ASSERT_EQ(Play(), "won");
    GoOnward();
    WaitForButton("ClaimMission");
    const Json layout = Do("layout");
    const auto chip = ArtOf(layout, "Mission");
    const auto claim = ArtOf(layout, "ClaimMission");
    ASSERT_GT(claim[1], chip[3]) << "the claim hangs under the chip";
    const float x = (std::max(chip[0], claim[0]) + std::min(chip[2], claim[2])) / 2;
    const float middle = (chip[3] + claim[1]) / 2;
    const int coins = Coins();

    Hold(x, middle - 1, 0.05f);
    Wait(0.5f);
    EXPECT_TRUE(HasButton("ClaimMission"));
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Phase(), "waiting") << "the tap nearer the chip reached the room";

    Hold(x, middle + 1, 0.05f);
    WaitUntil(
        "the claim", [this] { return !HasButton("ClaimMission"); }, 3);
    EXPECT_GT(Coins(), coins);
    EXPECT_EQ(Phase(), "waiting") << "the tap nearer the claim reached the room";
}

}  // namespace

namespace {

// A number whose size a rule of the game sets may be smaller than 10 dp where the rule gives less, and no smaller than
// that; any other text is held to 10 dp. At 540 wide a dp is 1.5 pixels.
TEST(ReachFaults, LetANumberBeSmallOnlyWhereItsRuleGivesLess) {
    struct Case {
        const char* box;
        bool isFault;
    };
    for (const Case& sized : {
             Case{R"({"size": 9, "ruledSize": 9})", false},
             {R"({"size": 9, "ruledSize": 12})", true},
             {R"({"size": 9})", true},
             {R"({"size": 9, "ruledSize": 20})", true},
             {R"({"size": 15, "ruledSize": 20})", false},
         }) {
        Testing::Json box = Testing::Json::Parse(sized.box);
        box.Set("kind", "text").Set("what", "7").Set("scene", true);
        const Testing::Json layout = Testing::Json::Object({{"boxes", Testing::Json::Array({box})}});
        EXPECT_EQ(!Testing::ReachFaults(layout, "540x960").empty(), sized.isFault) << sized.box;
    }
}

}  // namespace
