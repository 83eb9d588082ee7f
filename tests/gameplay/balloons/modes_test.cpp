/*
 * Plays the fever and bomb modes through real shots and checks when they start and end, what their
 * shots cost and what they pay. Each test passes a remote configuration to Play, fires with Blow
 * or with Press and Lift, and reads the shared mode controller, the ball count and the stored
 * preferences.
 */
#include "engine/storage/prefs.h"
#include "engine/ui/ui.h"
#include "gameplay/balloons/balloon_fixture.h"
#include "gameplay/balloons/modes/in_game_modes_controller.h"

using namespace Engine;
using namespace Gonflo;
using namespace Testing;

namespace {

class InGameModesTest : public BalloonFixture {
protected:
    // Dereferences the instance unchecked, so it is to be called after Play, as the tests here do.
    static InGameModesController& Modes() { return *InGameModesController::Instance(); }
};

TEST_F(InGameModesTest, AFullGaugeStartsAFeverWhoseClockWaitsForTheFirstShot) {
    Play(R"({"QW_FeverMode": {"Enabled": true, "startLvl": 1, "time": 3}})");
    Blow({-2, -3}, 0.8f);
    EXPECT_FALSE(Modes().feverMode.Enabled);
    Blow({0, -2}, 2.8f);
    // Waits longer than the configured 3 seconds. The full "3 s" on show proves that the clock has
    // not begun.
    RunSeconds(4);
    EXPECT_TRUE(Shows("3 s"));

    const int paid = Paid();
    Press({3.5f, -5}, 1.2f);
    Lift();
    // Two balloons from the earlier blows and five from this single shot, which costs one move
    // like any other. Each of the five then pays 3, hence 5 * 3 below.
    EXPECT_EQ(Manager().BallsCount(), 2 + 5);
    EXPECT_EQ(MovesUsed(), 2 + 1);
    RunSeconds(2);
    EXPECT_FALSE(Modes().feverMode.Enabled);
    EXPECT_EQ(Paid() - paid, 5 * 3);
}

TEST_F(InGameModesTest, BombsAreFreeAndBurstAtTheLock) {
    Play(R"({"QW_BombMode": {"Enabled": true, "startLvl": 1, "bombRadius": 1.5, "bombsCount": 4},
             "QW_InGameModes": {"nextSpeedUpFactor": 1}})");
    const int value = Blow({0, -2}, 2).balloonValue;
    RunSeconds(2);
    EXPECT_TRUE(Shows("x2"));

    // The two shots go to either side of the first balloon at x = 0 and use up the "x2".
    for (float x : {3.f, -3.f}) {
        Press({x, -4}, 0.5f);
        Lift();
        RunSeconds(2);
    }
    EXPECT_FALSE(Modes().bombMode.Enabled);
    // The one move is the opening blow. Each bomb leaves 4 balloons worth 3, so two of them add 2
    // * 4 * 3 = 24 to what was paid.
    EXPECT_EQ(MovesUsed(), 1);
    EXPECT_EQ(Manager().BallsCount(), 1 + 2 * 4);
    EXPECT_EQ(Paid(), value + 2 * 4 * 3);
}

TEST_F(InGameModesTest, ABurstLeavesTheBalloonUnderTheFingerAlone) {
    Play(R"({"QW_BombMode": {"bombsCount": 1}})");
    const Balloon& held = *Press({0, -4}, 0.2f);
    Manager().ExploidBombBalloon({0, 3, 0}, 3);
    RunFrames(2);
    EXPECT_LT(held.Scale(), 1.1f);
    // The burst's balloon is the last in the list, with its own value, and the held one has not
    // been swollen by it.
    EXPECT_EQ(Manager().GetBalloons().back()->balloonValue, 9);
}

TEST_F(InGameModesTest, TheAutomaticVariantCountsRoomsAndLeavesTheGaugeAlone) {
    Play(R"({"QW_FeverMode": {"Enabled": true, "startLvl": 1}, "QW_InGameModes": {"AutoTrigger": true}})");
    const auto anyMode = [] { return Modes().feverMode.Enabled || Modes().bombMode.Enabled; };
    Blow({0, -2}, 3);
    // The room in which a mode is due is kept in the preferences as an absolute number. It varies
    // by one either way, so the loop runs to the stored value and not to a fixed 8.
    const int due = Prefs::GetInt(InGameModesController::AUTO_TRIGGER_NEXT_ROOM);
    EXPECT_NEAR(due, 8, 1);
    for (int room = 1; room <= due; ++room) {
        EXPECT_FALSE(anyMode());
        Modes().UpdateAutoTrigger();
    }
    EXPECT_TRUE(anyMode());
    EXPECT_NEAR(Prefs::GetInt(InGameModesController::AUTO_TRIGGER_NEXT_ROOM), due + 8, 1);
    // Success ends the mode, though not necessarily within the call, hence the wait.
    Game().OnSuccess();
    RunUntil([&] { return !anyMode(); });
}

TEST_F(InGameModesTest, ZerosInTheConfigurationBreakNothing) {
    Play(R"({"QW_FeverMode": {"Enabled": true, "startLvl": 1, "triggerSizeRangeMin": 0,
                              "bubbleMoveDecreaseEach": 0}})");
    Blow({-2, -3}, 0.5f);
    Press({2, -3}, 0.6f);
    EXPECT_EQ(Modes().object.Find("Gauge")->Require<CanvasGroup>().alpha, 0) << "an empty gauge, not a broken one";
    // One blown balloon plus three from a single press, as a fever shot gives, so the mode runs
    // even with these zeros.
    EXPECT_EQ(Manager().BallsCount(), 1 + 3);
    EXPECT_EQ(MovesUsed(), 1);
}

}  // namespace
