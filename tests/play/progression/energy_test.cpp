/*
 * Checks what map levels cost in energy, how it is recharged and how it comes back with time.
 * `BootWith` lays down a save with a given amount and 600 coins, `Enter` and `Release` play until
 * a balloon is done, the first of which takes 5, and `StayAway` skips time while the game is
 * paused. The last test measures the layout instead.
 */
#include <regex>

#include "play/play_test.h"

namespace {

using Testing::Json;

constexpr const char* EnergyOn = R"({"Energy": {"ActivatedOnAndroid": true, "enableFromLevel": 4}})";

class EnergyTest : public Testing::PlayTest {
protected:
    // `countdown` is the number of seconds until the next unit; the doubled braces in the template
    // are literal ones for `fmt::format`.
    void BootWith(int energy, const char* config = EnergyOn, float countdown = 700) {
        constexpr const char* Prefs = R"({{"GlobalPlayerPrefsInt_CurrentLevel": 4, "CurrentEnergy": {},
            "LastEnergyTime": {:.1f}, "LastCloseTime": "junk", "Zendral.Currency.Current": 600}})";
        Boot({.config = config, .prefs = fmt::format(Prefs, energy, countdown)});
    }
    void Enter() {
        Tap("Play");
        WaitForScene(LevelScene);
        Wait(1);
    }
    void Release() {
        // A tip may take the first touches.
        TakeEvents("sound");
        // Each check takes the sounds it reads, so the loop ends at the first balloon done since
        // the call. After five vain touches it simply returns, and the caller's checks tell.
        for (int attempt = 0; attempt < 5 && TakeEvents("sound", "BALLOON_DONE").empty(); ++attempt) {
            Hold(270, 640, 0.3f);
            Wait(1.5f);
        }
    }
    void StayAway(int seconds) {
        Do("pause");
        Do(fmt::format("skip {}", seconds));
        Do("resume");
        Wait(1.1f);
    }
};

TEST_F(EnergyTest, TheFirstBalloonPaysAndAShortfallLeadsToTheRecharge) {
    BootWith(8);
    Enter();
    EXPECT_TRUE(Shows("8/30"));
    Release();
    Release();
    // The first release took 5 of the 8 and the second nothing.
    EXPECT_TRUE(Shows("3/30"));
    Tap("Home");
    WaitForScene(MapScene);

    Enter();
    // With 3 left the 5 cannot be paid, and the game goes back to the map.
    Release();
    WaitForScene(MapScene);
    const int coins = Coins();
    Tap("RechargeWithCoins");
    Wait(0.5f);
    EXPECT_TRUE(Shows("33/30"));
    EXPECT_EQ(Coins(), coins - 500);
    EXPECT_FALSE(Shows("Out of energy"));
}

TEST_F(EnergyTest, WithoutReloadInGameplayTheMapAsksAndTheStartPays) {
    BootWith(4, R"({"Energy": {"ActivatedOnAndroid": true, "enableFromLevel": 4, "reloadInGameplay": false,
                               "energyCoinRechargeCost": 601}})");
    // The 600 coins are one short of the price, so the amount stays at 4; the video then adds 15
    // and the start takes 5, which gives 14.
    Tap("Play");
    Tap("RechargeWithCoins");
    EXPECT_TRUE(Shows("4/30"));
    Tap("RechargeWithVideo");
    Enter();
    EXPECT_TRUE(Shows("14/30"));
}

TEST_F(EnergyTest, TimeAwayCountsUpToTheMaximumAndNoFurther) {
    BootWith(10);
    Boot({.config = EnergyOn, .clock = "2027-01-15T10:50:00Z"});
    // The first unit comes after 700 seconds and each later one after 1200 more, so at 700, 1900
    // and 3100. The 3000 seconds between the launches give 2 and leave 1:40.
    EXPECT_TRUE(Shows("12/30"));
    EXPECT_TRUE(Shows("01:"));
    Boot({.config = EnergyOn, .clock = "2027-01-15T10:49:00Z"});
    Wait(1.1f);
    EXPECT_TRUE(Shows("12/30")) << "a clock set back";
    EXPECT_TRUE(Shows("01:")) << "a clock set back brings the next unit no nearer";

    BootWith(29, EnergyOn, 50);
    StayAway(1300);
    EXPECT_TRUE(Shows("30/30"));
    // These 90000 seconds would make 75 units, but none is stored beyond the 30.
    StayAway(90000);
    Enter();
    Release();
    EXPECT_TRUE(Shows("25/30")) << "time spent full pays nothing back";

    BootWith(0, R"({"Energy": {"ActivatedOnAndroid": true, "enableFromLevel": 4, "timeToRegenOne": 0}})");
    StayAway(60);
    EXPECT_TRUE(Shows("30/30"));
}

TEST_F(EnergyTest, OnlyLevelsOfTheMapCostEnergy) {
    BootWith(3);
    Tap("SurvivalMode");
    Tap("PlayWaves");
    WaitForScene(LevelScene);
    Do("playfor 15");
    EXPECT_EQ(Scene(), LevelScene) << "a survival game is not sent to the map";
    EXPECT_TRUE(Shows("3/30"));
}

TEST_F(EnergyTest, TheCountAndItsTimerStandApartAtEverySize) {
    // From the smallest phone to the tallest that a store's reviewer tries.
    for (const char* size : {"360x640", "480x854", "720x1280", "720x1600", "1080x1920", "1080x2400", "1440x3200"}) {
        Boot({.cohort = "lives_and_energy", .level = 6, .prefs = R"({"CurrentEnergy": 12})", .size = size});
        Wait(1);
        const Json boxes = Do("layout")["boxes"];
        const auto find = [&boxes](const std::regex& what) {
            for (const Json& box : boxes.Items())
                if (std::regex_match(box["what"].As<std::string>(), what)) return box;
            return Json();
        };
        const Json pill = find(std::regex("the energy")), amount = find(std::regex("12/30")),
                   timer = find(std::regex("[0-9]{2}:[0-9]{2}"));
        // A box not found is null and has no `y` to read, so this must end the test first.
        ASSERT_FALSE(pill.IsNull() || amount.IsNull() || timer.IsNull()) << size << ": " << boxes.Dump();
        const auto top = [](const Json& box) { return box["y"].As<float>(); };
        const auto bottom = [&top](const Json& box) { return top(box) + box["height"].As<float>(); };
        EXPECT_LE(bottom(amount), top(timer)) << size;
        EXPECT_GE(top(amount), top(pill)) << size;
        EXPECT_LE(bottom(timer), bottom(pill)) << size;
    }
}

}  // namespace
