#include "engine/platform/date_time.h"
#include "play/play_test.h"

namespace {

using Testing::Json;

constexpr const char* LivesOn = R"({"LifeEnergyConfig": {"isEnabled": true, "enableFromLevel": 4}})";
constexpr const char* LivesOnClassicMap = R"({"LifeEnergyConfig": {"isEnabled": true, "enableFromLevel": 4},
                                              "BrassfoldMasterTest": {"isSagaRework": false}})";

class LivesTest : public Testing::PlayTest {
protected:
    /// The next life is due ten minutes after the launch.
    void BootWith(int lives, const char* config) {
        constexpr const char* Prefs = R"({{"GlobalPlayerPrefsInt_CurrentLevel": 4, "CurrentLifeEnergy": {},
                                           "LifeEnergyRegenTime": "{}", "GodModeLifeEnergyTime": "junk"}})";
        const std::int64_t due = Engine::DateTime(2027, 1, 15, 10, 10).Ticks() + INT64_MIN;
        Boot({.config = config, .prefs = fmt::format(Prefs, lives, due)});
    }
    void EnterAndTouch() {
        Tap("Play");
        WaitForScene(LevelScene);
        Wait(1);
        // The booster that is new at this level is collected first.
        if (HasButton("Collect")) Tap("Collect");
        Hold(270, 640, 0.2f);
        Wait(0.5f);
    }
    int Lives() { return Pref("CurrentLifeEnergy").As<int>(); }
    void SpendEveryMove() {
        for (int tap = 0; tap < 60 && Moves() > 0; ++tap) {
            Hold(float(150 + tap % 6 * 48), 640, 0.1f);
            Wait(0.4f);
        }
    }
};

TEST_F(LivesTest, OnlyAbandoningALevelCostsALife) {
    BootWith(5, LivesOnClassicMap);
    EXPECT_TRUE(Shows("Full"));
    EnterAndTouch();
    Tap("Home");
    Tap("Keep playing");
    EXPECT_EQ(Lives(), 5);
    Tap("Home");
    Tap("Quit");
    WaitForScene(ClassicMapScene);
    EXPECT_EQ(Lives(), 4);
    EXPECT_TRUE(Shows("29:5"));

    EnterAndTouch();
    Boot({.config = LivesOnClassicMap});
    EXPECT_EQ(Lives(), 3) << "quitting the app in play";

    EnterAndTouch();
    ASSERT_EQ(Play(), "won");
    Boot({.config = LivesOnClassicMap, .prefs = R"({"IsLifeEnergyReserved": 1})"});
    Boot({.config = LivesOnClassicMap});
    EXPECT_EQ(Lives(), 3) << "a win, and a reservation left by a kill";
}

TEST_F(LivesTest, LivesComeBackWhileClosedButOnlyOneFromTheBackground) {
    BootWith(0, LivesOnClassicMap);
    // Forty minutes after the first was due, in another zone.
    Boot({.config = LivesOnClassicMap, .clock = "2027-01-15T10:50:00Z", .timeZone = "JST-9"});
    EXPECT_EQ(Lives(), 2);
    EXPECT_TRUE(Shows("19:5"));
    Boot({.config = LivesOnClassicMap, .clock = "2027-01-14T10:50:00Z"});
    EXPECT_EQ(Lives(), 2);
    EXPECT_TRUE(Shows("29:5")) << "a clock set back a day puts the next life no further than a period";
    Do("pause");
    Do("skip 7200");
    Do("resume");
    Wait(1);
    EXPECT_EQ(Lives(), 3);
}

TEST_F(LivesTest, WithNoLifePlayWaitsForThePopupAlsoOnTheReworkedMap) {
    BootWith(0, LivesOn);
    EnterAndTouch();
    EXPECT_EQ(Phase(), "waiting");
    EXPECT_FALSE(HasButton("Continue"));
    Tap("Close");
    WaitForScene(ClassicMapScene);

    EnterAndTouch();
    Tap("AddLife");
    EXPECT_EQ(Phase(), "playing");
    SpendEveryMove();
    Tap("Decline");
    Tap("Retry");
    EXPECT_EQ(Lives(), 0);

    Tap("AddGodMode");
    Tap("Continue");
    WaitUntil("the retry", [this] { return Phase() == "waiting"; });
    Wait(1);
    Hold(270, 640, 0.2f);
    Tap("Home");
    Tap("Quit");
    WaitForScene(MapScene);
    EXPECT_EQ(Lives(), 5);
}

TEST_F(LivesTest, SkippingALostLevelCostsItsLifeOnceTheVideoIsWatched) {
    Boot({.cohort = "lives_and_energy", .level = 5});
    EnterAndTouch();
    // The skip is offered after a few losses, each retried at the cost of a life.
    for (int loss = 0;; ++loss) {
        SpendEveryMove();
        Tap("Decline");
        WaitForButton("Retry");
        if (HasButton("Skip") || loss == 4) break;
        Tap("Retry");
        WaitForPhase("waiting");
        Wait(1);
        Hold(270, 640, 0.2f);
    }
    const int lives = Lives();
    Tap("Skip");
    WaitUntil("the next level", [this] { return LevelState()["number"] == Json(6); });
    EXPECT_EQ(Lives(), lives - 1);
    EXPECT_EQ(Pref("IsLifeEnergyReserved"), Json(0));
}

}  // namespace
