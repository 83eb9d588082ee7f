#include "play/play_test.h"

using Engine::Json;

namespace {

constexpr const char* CoinsKey = "Zendral.Currency.Current";
constexpr const char* ChestKey = "ZOOM_CHEST_VALUE";

class LevelFlowTest : public Testing::PlayTest {
protected:
    void WaitForPhase(const char* phase) {
        WaitUntil(phase, [&] { return State()["level"]["phase"] == phase; });
    }

    /// Through the win screen, and the map when that comes between.
    void GoOnToNextLevel() {
        WaitUntil("the next level", [&] {
            for (const char* button : {"Next", "Continue", "Decline", "Collect", "Play"})
                if (HasButton(button)) Tap(button);
            return Scene() == 3 && State()["level"]["phase"] == "waiting";
        });
    }
};

TEST_F(LevelFlowTest, TheFirstLevelIsWonByTouchAndStaysWonAfterACrash) {
    Boot();
    EXPECT_EQ(State()["level"], Json::Parse(R"({"number": 1, "mode": 0, "phase": "waiting", "room": 0, "rooms": 1,
        "moves": 10, "locks": [30], "balloons": []})"));

    Wait(0.5f);
    Hold(270, 520, 2.2f);
    WaitForScreen("LevelWinScreen");
    EXPECT_EQ(State()["level"]["number"], 1);

    Kill();
    Boot();
    Wait(0.5f);
    EXPECT_EQ(State()["level"]["number"], 2);
    EXPECT_EQ(State()["level"]["locks"], Json::Array({30, 90, 230, 530}));
}

TEST_F(LevelFlowTest, ANewPlayerWinsFiveLevelsLosesOneAndKeepsItAllAfterACrash) {
    Boot();
    for (int level = 1; level <= 5; ++level) {
        ASSERT_EQ(State()["level"]["number"], level);
        ASSERT_EQ(Play(), "won") << "level " << level;
        GoOnToNextLevel();
    }
    const Json coins = Pref(CoinsKey);
    const Json chest = Pref(ChestKey);
    EXPECT_GT(coins.As<int>(), 0);
    EXPECT_THAT(chest.As<int>(), testing::AllOf(testing::Gt(0), testing::Lt(2000)));

    Kill();
    Boot();
    GoOnToNextLevel();
    EXPECT_EQ(State()["level"]["number"], 6);
    EXPECT_EQ(Pref(CoinsKey), coins);
    EXPECT_EQ(Pref(ChestKey), chest);

    WaitUntil(
        "a loss",
        [&] {
            Hold(270, 620, 0.05f);
            return State()["level"]["phase"] == "lost";
        },
        60);
}

TEST_F(LevelFlowTest, RunningOutOfMovesLosesAndRetryStartsOver) {
    Boot({.config = R"({"Publisher": {"videos": "none"}, "QuickWinsV1": {"NumberOfMovesFactor": 0.1}})"});
    Wait(0.5f);
    Hold(270, 600, 0.5f);
    WaitForPhase("lost");

    Tap("Retry");
    WaitForPhase("waiting");
    Wait(0.5f);
    Hold(270, 600, 0.5f);
    WaitUntil("a payment", [&] { return State()["level"]["locks"][0].As<int>() < 30; });
}

}  // namespace
