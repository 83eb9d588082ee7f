/*
 * Covers runs of six survival rounds: joining, playing, losing, giving up, claiming prizes and the
 * four-hour cooldown that follows. The saved step counts the rounds won and is missing or negative
 * when no run is on, so a test can enter a run at any point by planting it. Each test goes in
 * through the survival page of the map, and time is moved by skipping the clock. With runs
 * switched off, the same page leads to endless waves.
 */
#include "play/play_test.h"

namespace {

using Testing::Json;

constexpr const char* RunsOn = R"({"ABTestList": {"NEW_SURVIVAL": true}})";
constexpr const char* StepKey = "CurrentStepKey";
// Holds the unlock time in Unix seconds. A second pref takes the high half, which the times used
// here do not need, as they stay below 2^31.
constexpr const char* UnlockKey = "NEXT_SURVIVAL_UNLOCK_lowBits";
/// An hour after the tests' clock starts.
constexpr int InAnHour = 1'800'010'800;

class SurvivalModeTest : public Testing::PlayTest {
protected:
    void OpenPage(const std::string& prefs = "{}", const std::string& config = RunsOn) {
        Boot({.config = config, .level = 5, .prefs = prefs});
        Tap("SurvivalMode");
        Wait(1);
    }

    /// The lock and the moves that the round starts with.
    std::pair<int, int> StartRound(const std::string& button = "PlayRound") {
        Tap(button);
        WaitForScene(LevelScene);
        Wait(1);
        const Json level = LevelState();
        EXPECT_EQ(level["mode"].As<int>(), 1);
        EXPECT_EQ(level["rooms"].As<int>(), 1);
        return {level["locks"][0].As<int>(), level["moves"].As<int>()};
    }

    void WasteMovesUntil(const std::string& button) {
        // The button is looked for before each touch, so no touch follows once the popup is up.
        WaitUntil(button, [&] {
            if (HasButton(button)) return true;
            Hold(270, 600, 0.05f);
            return false;
        });
    }

    int RewardsPaid() {
        return int(std::ranges::count_if(TakeEvents("transaction"), [](const Json& event) {
            // The quotes are part of the search, so a longer word that merely begins with survival
            // does not count. Each call takes the transactions out and thus counts those since the
            // last one.
            return event["properties"].Dump().find("\"survival\"") != std::string::npos;
        }));
    }
};

TEST_F(SurvivalModeTest, SixRoundsWinAPrizeAndAVideoSkipsTheCooldown) {
    OpenPage();
    Tap("Join");
    EXPECT_FALSE(HasButton("GiveUp"));
    const std::vector<Json> joined = TakeEvents("analytics", "SurvivalPlayed");
    ASSERT_EQ(joined.size(), 1u);
    EXPECT_EQ(joined[0]["type"], Json("Survival"));
    EXPECT_EQ(joined[0]["properties"]["amount"], Json(1));
    for (int round = 1; round <= 6; ++round) {
        StartRound();
        // The scripted player is now and then unlucky with the enemies.
        for (int retries = 2; Play() != "won"; --retries) {
            ASSERT_GT(retries, 0) << "round " << round;
            Wait(1);
            Tap("Retry");
            StartRound();
        }
        EXPECT_EQ(Pref(StepKey), Json(round));
    }
    WaitForButton("Claim");
    // Winning the sixth round pays nothing by itself, and the claim has to survive the kill.
    EXPECT_EQ(RewardsPaid(), 0);
    Kill();

    OpenPage();
    Tap("Claim");
    EXPECT_GE(RewardsPaid(), 4);
    EXPECT_EQ(Pref("NbSurvivalVictoryKey"), Json(1));
    EXPECT_TRUE(Shows("4h") || Shows("3h 59m"));
    EXPECT_FALSE(HasButton("Join"));
    Tap("Skip");
    WaitForButton("PlayRound");
    // Skipping the cooldown joins the second run directly, without a tap on Join.
    EXPECT_EQ(Pref("NbSurvivalPlayedKey"), Json(2));
}

TEST_F(SurvivalModeTest, ALostRoundIsReplayedAfterAVideoOrGivenUpForNothing) {
    OpenPage(R"({"CurrentStepKey": 1, "NbSurvivalPlayedKey": 3})");
    const auto round = StartRound();
    WasteMovesUntil("Retry");
    EXPECT_TRUE(Shows("Oh no..."));
    Tap("Retry");
    // A replayed round must have the same lock and the same number of moves as the one that was
    // lost.
    EXPECT_EQ(StartRound(), round);
    WasteMovesUntil("Retry");
    Kill();

    // The defeat is still pending after the kill. Videos fail in this launch, so Retry must leave
    // the player on the same popup.
    OpenPage("{}", R"({"ABTestList": {"NEW_SURVIVAL": true}, "Publisher": {"videos": "fail", "interstitials": true}})");
    Tap("Retry");
    Wait(3);
    EXPECT_TRUE(Shows("Oh no..."));
    TakeEvents("ad");
    Tap("GiveUp");
    WaitForButton("Skip");
    // One round had been won, but giving up after a defeat pays nothing, unlike leaving a run that
    // is still undefeated.
    EXPECT_EQ(RewardsPaid(), 0);
    EXPECT_EQ(TakeEvents("ad").size(), 1u) << "an interstitial";
    Do("skip 14400");
    WaitForButton("Join");
}

TEST_F(SurvivalModeTest, LeavingARoundChangesNothingAndLeavingTheRunPaysTheRoundsWon) {
    OpenPage(R"({"CurrentStepKey": 3})");
    StartRound();
    Tap("Home");
    WaitForButton("PlayRound");
    Tap("GiveUp");
    Wait(1);
    EXPECT_TRUE(Shows("Are you sure?"));
    Tap("Close");
    EXPECT_EQ(Pref(StepKey), Json(3));
    Tap("GiveUp");
    Tap("Map");
    Tap("SurvivalMode");
    Wait(1);
    EXPECT_FALSE(Shows("Are you sure?")) << "the page reads the run again each time it is turned to";
    Tap("GiveUp");
    Wait(1);
    Tap("Claim");
    // One reward for each of the three rounds won.
    EXPECT_EQ(RewardsPaid(), 3);
    EXPECT_EQ(Pref(StepKey), Json(-1));
}

TEST_F(SurvivalModeTest, OddSavedStatesShowASoundScreen) {
    OpenPage(fmt::format(R"({{"CurrentStepKey": 0, "SurvivalDefeatKey": 1, "{}": {}}})", UnlockKey, InAnHour));
    // A cooldown that is still running comes before the saved run, and the defeat is wiped while
    // the unlock time stays.
    EXPECT_TRUE(HasButton("Skip"));
    EXPECT_EQ(Pref(UnlockKey), Json(InAnHour));
    EXPECT_EQ(Pref("SurvivalDefeatKey"), Json(0));

    OpenPage(R"({"CurrentStepKey": 2})");
    // The unlock time from the launch before is still saved, so the run of step 2 waits out its
    // hour first.
    EXPECT_FALSE(HasButton("PlayRound"));
    Do("skip 3600");
    WaitForButton("PlayRound");

    OpenPage(R"({"CurrentStepKey": -7, "SurvivalDefeatKey": 1})");
    EXPECT_TRUE(HasButton("Skip"));
    // A step beyond the sixth counts as a run that is won.
    OpenPage(R"({"CurrentStepKey": 99})");
    EXPECT_TRUE(HasButton("Claim"));
}

TEST_F(SurvivalModeTest, AClockSetBackBringsTheCountdownBackInPlaceOfTheWayIn) {
    OpenPage(fmt::format(R"({{"{}": {}}})", UnlockKey, InAnHour));
    Do("skip 3601");
    WaitForButton("Join");
    Do("skip -7200");
    // The button from before the skip is still on screen. The tap has to check the clock again and
    // bring back the countdown without starting a run.
    Tap("Join");
    EXPECT_TRUE(HasButton("Skip"));
    EXPECT_TRUE(Shows("1h") || Shows("59m 59s"));
    EXPECT_TRUE(Pref(StepKey).IsNull());

    // Never longer than the cooldown itself, also when the saved time is no time at all.
    Do("skip -86400");
    Wait(1.1f);
    EXPECT_TRUE(Shows("4h") || Shows("3h 59m"));
    OpenPage(R"({"NEXT_SURVIVAL_UNLOCK_highBits": 2147483647})");
    EXPECT_TRUE(Shows("4h") || Shows("3h 59m"));
}

TEST_F(SurvivalModeTest, AClockSetBackAndForwardAgainTakesNothingOffTheCooldown) {
    OpenPage(R"({"CurrentStepKey": 6})");
    Tap("Claim");
    ASSERT_TRUE(Shows("4h") || Shows("3h 59m"));
    Do("skip -7200");
    Wait(1.1f);
    EXPECT_TRUE(HasButton("Skip"));
    EXPECT_TRUE(Shows("4h") || Shows("3h 59m")) << "never longer than the cooldown";
    Do("skip 7200");
    Wait(1.1f);
    // Keeping the capped countdown as a time on the earlier clock, 08:00 plus four hours, would
    // leave two hours after the return to 10:00.
    EXPECT_TRUE(Shows("3h 59m")) << "the whole wait is still to come";

    // Set back again, saved as the app goes to the background, and relaunched on a clock as far forward as before.
    Do("skip -7200");
    Wait(1.1f);
    Do("pause");
    Kill();
    OpenPage();
    EXPECT_TRUE(Shows("4h") || Shows("3h 59m"));
    Do("skip 14400");
    WaitForButton("Join");
}

TEST_F(SurvivalModeTest, APrizeThatCannotBeGivenIsReplacedByOneThatCan) {
    // The fifth step of this run draws a speed upgrade, which has no level left.
    OpenPage(R"({"CurrentStepKey": 6, "NbSurvivalPlayedKey": 2, "ZendralIncrementalLevelSPEED": 200})");
    Tap("Claim");
    // Six rounds give six transactions, so the upgrade that could not be given was paid in coins
    // too.
    EXPECT_EQ(RewardsPaid(), 6) << "all in coins";
    EXPECT_TRUE(TakeEvents("analytics", "IncrementalUp_SPEED").empty());
}

TEST_F(SurvivalModeTest, OnlyATesterIsSoldTicketsForCoinsOnceADayOrAVideo) {
    OpenPage();
    EXPECT_FALSE(HasButton("Tickets"));

    OpenPage(fmt::format(R"({{"{}": 199}})", CoinsKey),
             R"({"ABTestList": {"NEW_SURVIVAL": true}, "Publisher": {"debugPanel": true}})");
    Tap("Tickets");
    // A ticket costs 100 coins, so 199 pay for one and leave 99, too few for the next day's.
    Tap("Buy");
    Tap("Tickets");
    EXPECT_FALSE(HasButton("Buy"));
    Tap("Video");
    Do("skip 86400");
    Tap("Tickets");
    Tap("Buy");
    EXPECT_TRUE(HasButton("Buy")) << "one coin short";
    EXPECT_EQ(Coins(), 99);
    EXPECT_EQ(Pref("ZendralBoosterCountSURVIVAL_TICKET"), Json(5));
}

TEST_F(SurvivalModeTest, WithRunsOffThePageLeadsToEndlessWaves) {
    OpenPage("{}", "{}");
    EXPECT_FALSE(HasButton("Join"));
    // The helper's checks of mode and room count hold for the waves as well; 75 is their first
    // lock.
    EXPECT_EQ(StartRound("PlayWaves").first, 75);
    WaitUntil("the loss", [&] {
        Hold(270, 600, 0.05f);
        return LevelState()["phase"] == Json("lost");
    });
    EXPECT_EQ(Scene(), LevelScene);
    // Playing waves must not leave the trace of a run behind.
    EXPECT_TRUE(Pref(StepKey).IsNull());
}

}  // namespace
