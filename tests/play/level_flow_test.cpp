#include "play/play_test.h"

using Engine::Json;

namespace {

class LevelFlowTest : public Testing::PlayTest {
protected:
    void WaitForPhase(const char* phase) {
        WaitUntil(phase, [&] { return State()["level"]["phase"] == phase; });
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
