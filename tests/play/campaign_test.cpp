#include "play/play_test.h"

namespace Testing {
namespace {

constexpr int Tries = 3;
/// Far enough for the list of rooms to come round twice.
constexpr int LastLevel = 45;

class Campaign : public PlayTest, public testing::WithParamInterface<int> {
protected:
    void Enter(int level, int seed) {
        Boot({.config = R"({"QuickWinsV2": {"unlockHomeLvl": 99}})", .level = level, .seed = seed});
    }
};

TEST_P(Campaign, LevelIsWonWithinThreeTries) {
    for (int seed = 1; seed <= Tries; ++seed) {
        Enter(GetParam(), seed);
        // A breaking lock seeds the generator from the clock, so only a later start makes it another try.
        Wait(0.5f * float(seed - 1));
        const std::string result = Play();
        ASSERT_NE(result, "stuck");
        if (result == "won") return;
    }
    FAIL() << "Lost every try";
}

INSTANTIATE_TEST_SUITE_P(Levels, Campaign, testing::Range(1, LastLevel + 1), testing::PrintToStringParamName());

/// The list of a room for each kind of piece, four rooms to a level after its first.
constexpr int LastSampleLevel = 13;

class Samples : public PlayTest, public testing::WithParamInterface<int> {};

TEST_P(Samples, LevelIsWonWithinThreeTries) {
    for (int seed = 1; seed <= Tries; ++seed) {
        Boot({.config = R"({"ABTestList": {"LEVEL_LIST_NAME": "LEVEL_LIST_SAMPLES"},
                            "QuickWinsV2": {"unlockHomeLvl": 99}})",
              .level = GetParam(),
              .seed = seed});
        Wait(0.5f * float(seed - 1));
        const std::string result = Play();
        ASSERT_NE(result, "stuck");
        if (result == "won") return;
    }
    FAIL() << "Lost every try";
}

INSTANTIATE_TEST_SUITE_P(Levels, Samples, testing::Range(1, LastSampleLevel + 1), testing::PrintToStringParamName());

TEST_F(Campaign, AProgressionChoosesTheRoomsOfItsLevels) {
    Boot({.config = R"({"ABTestList": {"CUSTOM_PROGRESSION_NAME": "Gentle"}})"});
    EXPECT_EQ(LevelState()["rooms"].As<int>(), 4) << "the level list gives the first level one";
    EXPECT_EQ(Play(), "won");
}

TEST_F(Campaign, TappingWithoutHoldingLoses) {
    for (int level : {2, 3, 6, 10}) {
        Enter(level, 1);
        for (int taps = 0; taps < 120 && LevelState()["phase"] != "lost"; ++taps) {
            Hold(float(150 + taps % 5 * 60), 620, 0.05f);
            Wait(0.5f);
        }
        EXPECT_EQ(LevelState()["phase"], "lost") << level;
    }
}

}  // namespace
}  // namespace Testing
