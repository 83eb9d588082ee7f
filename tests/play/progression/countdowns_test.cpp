#include "engine/platform/date_time.h"
#include "play/play_test.h"

namespace {

using testing::Contains;
using testing::MatchesRegex;
using testing::Not;

constexpr int FourHundredDays = 400 * 86400;
/// Also off by a part of an hour, which a countdown that shows only minutes and seconds would hide.
constexpr int FarBack = -FourHundredDays - 1234;
constexpr const char* FourHundredDaysBack = "2025-12-11T10:00:00Z";

/// A countdown that a player starts, and how it reads with the clock set far back: no more than its own span.
struct Countdown {
    const char* name;
    std::string config;
    std::string prefs;
    /// From the launch, until the countdown runs where it can be seen.
    std::vector<std::string> start;
    /// After a relaunch, to where it can be seen.
    std::vector<std::string> reach;
    /// The whole text of the countdown.
    const char* span;
};

std::string LivesRunningOut() {
    const std::int64_t due = Engine::DateTime(2027, 1, 15, 10, 10).Ticks() + INT64_MIN;
    return fmt::format(
        R"({{"GlobalPlayerPrefsInt_CurrentLevel": 4, "CurrentLifeEnergy": 0, "LifeEnergyRegenTime": "{}"}})", due);
}

std::vector<Countdown> Countdowns() {
    const std::string atLevelFive = R"({"GlobalPlayerPrefsInt_CurrentLevel": 5})";
    const std::string questsDone =
        Engine::Json::Object(
            {{"GlobalPlayerPrefsInt_CurrentLevel", 5},
             {"QuestsState", R"({"active": true, "currentQuest": 99, "questProgress": 999, "endTime": 7})"}})
            .Dump();
    return {
        {"NoAdsWindowToReachALevel",
         R"({"QW_NoAdsReward": {"Enable": true, "type": 1, "ShowPopupOnStart": true}})",
         atLevelFive,
         {"wait 1"},
         {},
         "1d 12h "},
        {"NoAdsPeriodEarnedWithAVideo",
         R"({"QW_NoAdsReward": {"Enable": true}})",
         atLevelFive,
         {"tap NoAds", "tap Watch", "wait 2", "tap Close"},
         {},
         "5m "},
        {"NoAdsPaidByAQuest",
         R"({"ABTestList": {"SIMPLIFIED_QUEST_SYSTEM": true}})",
         questsDone,
         {"tap Claim", "wait 2", "tap Close"},
         {},
         "24h"},
        {"ChestChase",
         R"({"ABTestList": {"CHEST_CHASE_UNLOCK_LEVEL": 4}})",
         R"({"GlobalPlayerPrefsInt_CurrentLevel": 4})",
         {"wait 1", "tap Close"},
         {},
         "1h "},
        {"OfflineEarnings",
         "{}",
         R"({"GlobalPlayerPrefsInt_CurrentLevel": 5, "Zendral.Currency.Current": 50})",
         {"tap UpgradeEarnings"},
         {},
         "01:00:00"},
        // It counts down in game time from its whole span, as a relaunch finds it.
        {"UnlimitedLives",
         R"({"LifeEnergyConfig": {"isEnabled": true, "enableFromLevel": 4},
             "BrassfoldMasterTest": {"isSagaRework": false}})",
         LivesRunningOut(),
         {"tap Play", "wait 2", "tap Collect", "wait 1", "down 270 640", "wait 0.2", "up", "wait 1", "tap AddGodMode",
          "tap Continue", "wait 1", "tap Home", "tap Quit", "wait 2"},
         {},
         "(10:00|9:[0-5][0-9])"},
        {"Energy",
         R"({"Energy": {"ActivatedOnAndroid": true, "enableFromLevel": 4}})",
         R"({"GlobalPlayerPrefsInt_CurrentLevel": 4, "CurrentEnergy": 20})",
         {"wait 1"},
         {},
         "(20:00|19:[0-5][0-9])"},
        // The offer shows once the opening pan has come down to the first room.
        {"PreLevelOffer",
         R"({"ABTestList": {"PRE_LEVEL_BOOSTER_FREQ": [3, 0]}})",
         R"({"GlobalPlayerPrefsInt_CurrentLevel": 6})",
         {"tap Play", "wait 6"},
         {"tap Play", "wait 6"},
         "(5:00|4:[0-5][0-9])"},
    };
}

class CountdownsTest : public Testing::PlayTest, public testing::WithParamInterface<Countdown> {
protected:
    /// Taps wait for their button.
    void Run(const std::vector<std::string>& commands) {
        for (const std::string& command : commands)
            command.starts_with("tap ") ? Tap(command.substr(4)) : void(Do(command));
    }
};

TEST_P(CountdownsTest, AClockSetFarBackShowsNoMoreThanTheCountdownsOwnSpanAndOneSetForwardNothingBelowZero) {
    const Countdown& countdown = GetParam();
    Boot({.config = countdown.config, .prefs = countdown.prefs});
    Run(countdown.start);

    Do(fmt::format("skip {}", FarBack));
    Wait(1.5f);
    EXPECT_THAT(Texts(), Contains(MatchesRegex(countdown.span))) << "with the clock set back while it runs";

    Boot({.config = countdown.config, .clock = FourHundredDaysBack});
    Run(countdown.reach);
    EXPECT_THAT(Texts(), Contains(MatchesRegex(countdown.span))) << "launched with the clock set back";

    Do(fmt::format("skip {}", 2 * FourHundredDays));
    Wait(1.5f);
    EXPECT_THAT(Texts(), Not(Contains(MatchesRegex(".*-[0-9].*"))));
}

INSTANTIATE_TEST_SUITE_P(Views, CountdownsTest, testing::ValuesIn(Countdowns()),
                         [](const testing::TestParamInfo<Countdown>& info) { return info.param.name; });

}  // namespace
