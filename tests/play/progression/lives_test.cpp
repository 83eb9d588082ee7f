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
        Hold(270, 640, 0.2f);
        Wait(0.5f);
    }
    int Lives() { return Pref("CurrentLifeEnergy").As<int>(); }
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
    for (int tap = 0; tap < 60 && Moves() > 0; ++tap) {
        Hold(float(150 + tap % 6 * 48), 640, 0.1f);
        Wait(0.4f);
    }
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

}  // namespace
