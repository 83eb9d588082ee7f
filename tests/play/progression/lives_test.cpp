/*
 * Checks how lives are spent, come back with time and are suspended by a period of unlimited
 * lives. Saved prefs set the count and the due times, and the tests then move the clock by booting
 * at another time, skipping or waiting. A life comes back after thirty minutes, and time counts
 * from the latest clock reading the game has seen, so turning the clock back and forth earns
 * nothing. Once a level is in play, quitting it, skipping it or closing the app costs a life,
 * while winning does not.
 */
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
        // The end of the unlimited lives is text that is no number; the tests that boot this way
        // expect ordinary counting all the same.
        constexpr const char* Prefs = R"({{"GlobalPlayerPrefsInt_CurrentLevel": 4, "CurrentLifeEnergy": {},
                                           "LifeEnergyRegenTime": "{}", "GodModeLifeEnergyTime": "junk"}})";
        // Times are saved as ticks with the top bit flipped, written as a signed number. Ticks are
        // not negative, so adding INT64_MIN flips that bit and cannot overflow.
        const std::int64_t due = Engine::DateTime(2027, 1, 15, 10, 10).Ticks() + INT64_MIN;
        Boot({.config = config, .prefs = fmt::format(Prefs, lives, due)});
    }
    void EnterAndTouch() {
        Tap("Play");
        WaitForScene(LevelScene);
        Wait(1);
        // The booster that is new at this level is collected first.
        if (HasButton("Collect")) Tap("Collect");
        // This touch takes the level out of its waiting phase, or brings up the popup when no life
        // is left.
        Hold(270, 640, 0.2f);
        Wait(0.5f);
    }
    int Lives() { return Pref("CurrentLifeEnergy").As<int>(); }
    void SpendEveryMove() {
        // The taps walk over six spots, x = 150 to 390 in steps of 48; tap 7 lands on 198. The cap
        // of 60 ends the loop even if the moves do not run out.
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
    // Booting over a running game quits it with the level still in play, which counts as
    // abandoning it.
    Boot({.config = LivesOnClassicMap});
    EXPECT_EQ(Lives(), 3) << "quitting the app in play";

    EnterAndTouch();
    ASSERT_EQ(Play(), "won");
    // The win must not be charged at this launch, nor the planted reservation at either of the
    // two.
    Boot({.config = LivesOnClassicMap, .prefs = R"({"IsLifeEnergyReserved": 1})"});
    Boot({.config = LivesOnClassicMap});
    EXPECT_EQ(Lives(), 3) << "a win, and a reservation left by a kill";
}

TEST_F(LivesTest, LivesArriveWithTheLevelThatBringsThemWithoutARelaunch) {
    Boot({.config = LivesOnClassicMap, .prefs = R"({"GlobalPlayerPrefsInt_CurrentLevel": 3})"});
    WaitForScene(LevelScene);
    Wait(1);
    EXPECT_FALSE(Shows("Full"));
    ASSERT_EQ(Play(), "won");
    // Winning level 3 unlocks lives at level 4. The screens on the way to the map vary, so
    // whichever button is there gets tapped, for ten rounds at most.
    for (int step = 0; step < 10 && Scene() != ClassicMapScene; ++step) {
        Wait(2);
        for (const char* onward : {"Next", "Continue"})
            if (HasButton(onward)) Tap(onward);
    }
    ASSERT_EQ(Scene(), ClassicMapScene);
    EXPECT_TRUE(Shows("Full"));
}

TEST_F(LivesTest, LivesComeBackWhileClosedButOnlyOneFromTheBackground) {
    BootWith(0, LivesOnClassicMap);
    // Forty minutes after the first was due, in another zone.
    Boot({.config = LivesOnClassicMap, .clock = "2027-01-15T10:50:00Z", .timeZone = "JST-9"});
    // Lives fell due at 10:10 and 10:40; the next is due at 11:10, just under twenty minutes away.
    EXPECT_EQ(Lives(), 2);
    EXPECT_TRUE(Shows("19:5"));
    Boot({.config = LivesOnClassicMap, .clock = "2027-01-14T10:50:00Z"});
    EXPECT_EQ(Lives(), 2);
    EXPECT_TRUE(Shows("30:00")) << "a clock set back a day holds the timer, and puts the life no further than a period";
    Do("pause");
    Do("skip 7200");
    Do("resume");
    Wait(1);
    EXPECT_EQ(Lives(), 2) << "the time up to the latest seen was counted once already";
    Do("pause");
    // The clock now reads 12:50 on the 15th, two hours past the latest time seen. Several periods
    // fit in there, yet the background yields one life.
    Do("skip 86400");
    Do("resume");
    Wait(1);
    EXPECT_EQ(Lives(), 3);
}

TEST_F(LivesTest, AClockSetBackAndForwardAgainGivesNoLifeAndNoEnergy) {
    constexpr const char* BothOn = R"({"LifeEnergyConfig": {"isEnabled": true, "enableFromLevel": 4},
                                       "Energy": {"ActivatedOnAndroid": true, "enableFromLevel": 4},
                                       "BrassfoldMasterTest": {"isSagaRework": false}})";
    // The next life is due in ten minutes, the next unit of energy in twenty.
    constexpr const char* Prefs = R"({{"GlobalPlayerPrefsInt_CurrentLevel": 4, "CurrentLifeEnergy": 3,
                                       "LifeEnergyRegenTime": "{}", "CurrentEnergy": 20, "LastEnergyTime": 1200.0}})";
    const std::int64_t tenPast = Engine::DateTime(2027, 1, 15, 10, 10).Ticks() + INT64_MIN;
    Boot({.config = BothOn, .prefs = fmt::format(Prefs, tenPast)});
    Wait(1);
    ASSERT_TRUE(Shows("20/30"));
    // In ticks of 100 ns; the timer is kept to a fraction of a second.
    const auto timer = [this] {
        // stoull accepts a minus sign and wraps modulo 2^64, which restores the saved bits, and
        // the exclusive or clears the top one. Ticks of 5 are saved as -9223372036854775803, read
        // as 9223372036854775813 and turned back into 5.
        return std::int64_t(std::stoull(Pref("LifeEnergyRegenTime").As<std::string>()) ^ (1ull << 63)) / 10'000'000;
    };
    const std::int64_t due = timer();
    for (const int seconds : {86400, 3600, 86400}) {
        SCOPED_TRACE(seconds);
        for (int twice = 0; twice < 2; ++twice) {
            // The two skips cancel out, so neither the lives nor the energy may have moved after
            // the pair.
            Do(fmt::format("skip {}", -seconds));
            Wait(1);
            Do(fmt::format("skip {}", seconds));
            Wait(1);
        }
        EXPECT_EQ(Lives(), 3);
        EXPECT_TRUE(Shows("20/30"));
        EXPECT_NEAR(timer(), due, 1) << "the next life no nearer";
        Do("pause");
        Kill();
        Boot({.config = BothOn});
        Wait(1);
    }
    // Only time that is new counts, also across a relaunch with the clock set back.
    Boot({.config = BothOn, .clock = "2027-01-14T10:00:00Z"});
    Do("skip 86400");
    Wait(1);
    EXPECT_EQ(Lives(), 3);
    EXPECT_TRUE(Shows("20/30"));
    // It is now about 10:20: the life due at 10:10 has come, the one after it is due at 10:40, and
    // the unit of energy has just fallen due.
    Do("skip 1200");
    Wait(1.5f);
    EXPECT_EQ(Lives(), 4);
    EXPECT_TRUE(Shows("21/30"));
}

TEST_F(LivesTest, WithNoLifePlayWaitsForThePopupAlsoOnTheReworkedMap) {
    BootWith(0, LivesOn);
    EnterAndTouch();
    EXPECT_EQ(Phase(), "waiting");
    // Without a life the popup offers no way on; Continue is tapped further down, once unlimited
    // lives are added.
    EXPECT_FALSE(HasButton("Continue"));
    Tap("Close");
    WaitForScene(ClassicMapScene);

    EnterAndTouch();
    Tap("AddLife");
    EXPECT_EQ(Phase(), "playing");
    SpendEveryMove();
    Tap("Decline");
    Tap("Retry");
    // The one life added above went with the lost level.
    EXPECT_EQ(Lives(), 0);

    Tap("AddGodMode");
    Tap("Continue");
    WaitUntil("the retry", [this] { return Phase() == "waiting"; });
    Wait(1);
    Hold(270, 640, 0.2f);
    Tap("Home");
    Tap("Quit");
    WaitForScene(MapScene);
    // Under unlimited lives the count stands at five, and quitting in play takes nothing off it.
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
    // Read before the skip, while the lost level is not yet charged; a retry would have taken the
    // same life.
    const int lives = Lives();
    Tap("Skip");
    WaitUntil("the next level", [this] { return LevelState()["number"] == Json(6); });
    EXPECT_EQ(Lives(), lives - 1);
    EXPECT_EQ(Pref("IsLifeEnergyReserved"), Json(0));
}

TEST_F(LivesTest, UnlimitedLivesShownAreUnlimitedLivesChargedBehindThePopupAndThroughTheBackground) {
    constexpr const char* Prefs =
        R"({{"GlobalPlayerPrefsInt_CurrentLevel": 4, "CurrentLifeEnergy": 5, "GodModeLifeEnergyTime": "{}"}})";
    const std::int64_t end = Engine::DateTime(2027, 1, 15, 10, 10).Ticks() + INT64_MIN;
    const Options tenMinutesLeft{.config = LivesOnClassicMap, .prefs = fmt::format(Prefs, end)};
    Boot(tenMinutesLeft);
    EXPECT_TRUE(Shows("9:5"));

    // The level stands still behind the quit popup, and the period runs on by the wall clock.
    EnterAndTouch();
    Tap("Home");
    Wait(120);
    Tap("Keep playing");
    Tap("Home");
    Tap("Quit");
    WaitForScene(ClassicMapScene);
    Wait(1);
    EXPECT_EQ(Lives(), 5);
    EXPECT_TRUE(Shows("7:")) << "two minutes later by the wall clock";
    EXPECT_FALSE(Shows("9:"));

    // Left behind the popup until the period is over: the life is charged, and the map says so.
    EnterAndTouch();
    Tap("Home");
    EXPECT_TRUE(Shows("leaving is free"));
    // Together with the 120 s above this makes 600 s, the whole ten minutes of the period.
    Wait(480);
    EXPECT_TRUE(Shows("You will lose a life."));
    Tap("Quit");
    WaitForScene(ClassicMapScene);
    Wait(1);
    EXPECT_EQ(Lives(), 4);
    EXPECT_TRUE(Shows("29:5"));

    // The same options put the five lives and the end at 10:10 back in place, on a clock at 10:00
    // again.
    Boot(tenMinutesLeft);
    Do("pause");
    Do("skip 600");
    Do("resume");
    Wait(1);
    EXPECT_TRUE(Shows("Full"));
    EXPECT_FALSE(Shows("9:5"));
}

TEST_F(LivesTest, ARelaunchOnAClockSetBackGivesNoMoreUnlimitedLivesThanWereLeft) {
    constexpr const char* Prefs =
        R"({{"GlobalPlayerPrefsInt_CurrentLevel": 4, "CurrentLifeEnergy": 5, "GodModeLifeEnergyTime": "{}"}})";
    const std::int64_t end = Engine::DateTime(2027, 1, 15, 10, 10).Ticks() + INT64_MIN;
    Boot({.config = LivesOnClassicMap, .prefs = fmt::format(Prefs, end)});
    Do("skip 500");
    Wait(1);
    EXPECT_TRUE(Shows("1:3"));
    // Saved as the app goes to the background; each launch starts on the clock as it was at the first.
    for (int launch = 0; launch < 2; ++launch) {
        Do("pause");
        Kill();
        Boot({.config = LivesOnClassicMap});
        // Going by the saved end time alone, a clock back at 10:00 would show nearly ten minutes
        // again; what counts is the 100 s or so left at the pause.
        EXPECT_TRUE(Shows("1:3")) << "launch " << launch;
        EXPECT_FALSE(Shows("9:5"));
    }
    Wait(100);
    EXPECT_TRUE(Shows("Full"));
}

}  // namespace
