/*
 * Plays the real game by button names and touches to check boosters, upgrades, tickets and the
 * earnings made while away. A test boots with JSON for the config and the stored prefs, waits for
 * the animations, then reads the level's state, the prefs or the reported events. What the game
 * stores lasts from one boot to the next within a test, so the order of the boots matters: later
 * ones rely on what earlier ones left.
 */
#include <set>

#include "play/play_test.h"

namespace Testing {
namespace {

class BoostersTest : public PlayTest {
protected:
    // The prefs are spliced in behind the level, inside the same JSON object, so they must begin
    // with a comma: level 9 with `, "A": 1` gives {"GlobalPlayerPrefsInt_CurrentLevel": 9, "A":
    // 1}. Returns once the level's scene is up.
    void EnterLevel(int level, const std::string& prefs = "", const std::string& config = "{}") {
        Boot(
            {.config = config, .prefs = fmt::format(R"({{"GlobalPlayerPrefsInt_CurrentLevel": {}{}}})", level, prefs)});
        Tap("Play");
        WaitForScene(LevelScene);
    }
    /// Boosters wake up a moment after the opening pan.
    void Use(const std::string& booster) {
        Wait(4);
        Tap(booster);
    }
};

TEST_F(BoostersTest, ABoosterIsIntroducedOnceShrinksTheBalloonsAndIsRefilledByAVideo) {
    EnterLevel(9, R"(, "ZendralBoosterCountSHRINK": 1)");
    WaitForText("New booster!");
    Tap("Collect");
    Wait(4);
    for (float x : {270, 390}) {
        Hold(x, 340, 0.55f);
        Wait(2);
    }
    const float full = LevelState()["balloons"][0]["diameter"].As<float>();
    Use("Shrink");
    Wait(3);
    const float shrunk = LevelState()["balloons"][0]["diameter"].As<float>();
    EXPECT_LT(shrunk, full * 0.9f);

    // The one booster in stock is used up, so the refill button is tapped instead. The balloon
    // must shrink again without a second tap on Shrink: the refill goes straight to work.
    EXPECT_FALSE(HasButton("Shrink"));
    Use("AddShrink");
    Wait(6);
    EXPECT_LT(LevelState()["balloons"][0]["diameter"].As<float>(), shrunk);

    // Sets only the level again, so that the card stays away must come from what the first visit
    // stored.
    EnterLevel(9);
    Wait(2);
    EXPECT_FALSE(Shows("New booster!"));
}

TEST_F(BoostersTest, CollectingANewBoosterStartsPlay) {
    EnterLevel(7, "", R"({"ABTestList": {"MINIGAMES": true}})");
    WaitForText("New booster!");
    EXPECT_EQ(Phase(), "waiting");
    Tap("Collect");
    Wait(0.5f);
    EXPECT_EQ(Phase(), "playing");
    EXPECT_FALSE(Shows("New booster!"));
    // The level's own buttons before play go with its start, as after a first touch.
    Wait(1);
    EXPECT_FALSE(HasButton("MiniGamesBadge"));
}

TEST_F(BoostersTest, ARefillWithNothingToWorkOnStaysInStock) {
    EnterLevel(10, R"(, "ZendralBoosterCountSHRINK": 0)");
    Wait(4);
    Hold(100, 700, 0.1f);
    Use("AddShrink");
    Wait(3);
    // The stock went from 0 to 1 and stayed there: unlike a refill with a balloon to shrink, this
    // one was not spent at once.
    EXPECT_EQ(Pref("ZendralBoosterCountSHRINK"), 1);
    EXPECT_EQ(Json::Parse(Pref("GameGlobalStats").As<std::string>()).Get("rvWatched", 0), 1);

    Tap("Home");
    Wait(1);
    const std::vector<Json> rooms = TakeEvents("analytics", "room_finish");
    ASSERT_FALSE(rooms.empty());
    EXPECT_EQ(rooms.back()["properties"].Get("rvs_used", 0), 1);
}

TEST_F(BoostersTest, TheInflationOfferLastsOneLevelAndOutlastsAFailedVideo) {
    const auto config = [](const char* videos) {
        return fmt::format(R"({{"ABTestList": {{"PRE_LEVEL_BOOSTER_FREQ": [3, 0]}}, "Publisher": {{"videos": "{}"}}}})",
                           videos);
    };
    // Returns how wide a balloon grows in 0.3 seconds, measured with the finger still down, and
    // whether the offer is still there.
    const auto growth = [&](const char* videos) {
        EnterLevel(6, "", config(videos));
        EXPECT_TRUE(Shows("Inflate speed X2")) << "the offer names its booster";
        // The offer counts five minutes down from when it opens.
        WaitForText("4:5", 2);
        Tap("DoubleInflation");
        bool isCheered = false;
        // Looks 25 times over five seconds, as the cheer may come and go between the tap and the
        // end of the video.
        for (int step = 0; step < 25; ++step) {
            Wait(0.2f);
            isCheered |= Shows("Inflate x2!");
        }
        EXPECT_EQ(isCheered, !HasButton("DoubleInflation")) << videos;
        const bool isStillOffered = HasButton("DoubleInflation");
        Do("down 270 690");
        Wait(0.3f);
        return std::pair(LevelState()["balloons"][0]["diameter"].As<float>(), isStillOffered);
    };
    const auto [doubled, offeredAfterReward] = growth("reward");
    // Runs after the rewarded level, so a doubled speed that outlasted its level would show here
    // as too small a gap between the two widths.
    const auto [plain, offeredAfterFailure] = growth("fail");
    EXPECT_GT(doubled, plain * 1.3f);
    EXPECT_FALSE(offeredAfterReward);
    EXPECT_TRUE(offeredAfterFailure);
}

TEST_F(BoostersTest, TheInflationOfferAndThePromptLieOverTheEnemiesThatRoamBeforePlay) {
    // Level 21's first room sends its enemy off as the level starts, from where the prompt to play stands, and just
    // under where the offer stands over it.
    for (const char* cohort : {"ads_and_offers", "default"}) {
        for (const std::string size : {"540x960", "450x1050", "720x960", "414x896", "768x1024"}) {
            const std::string where = fmt::format("{} at {}", cohort, size);
            Launch({.cohort = cohort, .level = 21, .size = size});
            GoOnward();
            ASSERT_EQ(LevelState()["number"], 21);
            Json camera;
            // The exchange stores the new reading and hands back the one before, so this ends when
            // two readings in a row agree. The first has only a null to compare with.
            WaitUntil("the camera to rest", [&] { return std::exchange(camera, State()["camera"]) == camera; });
            std::set<std::string> faults;
            std::set<std::string> enemyAt;
            for (int glance = 0; glance < 12; ++glance) {
                Wait(0.25f);
                const Json layout = Do("layout");
                for (const Json& box : layout["boxes"].Items())
                    if (box["what"] == "the enemy") enemyAt.insert(box.Dump());
                for (const std::string& fault : layout["faults"].As<std::vector<std::string>>()) faults.insert(fault);
            }
            EXPECT_EQ(Phase(), "waiting") << where;
            // The cohort is a C string, so one side is made a std::string to compare the text and
            // not the pointers.
            EXPECT_EQ(HasButton("DoubleInflation"), cohort == std::string("ads_and_offers")) << where;
            EXPECT_TRUE(Shows("Touch to play")) << where;
            // The set keeps distinct boxes only, so an enemy standing still would count once; at
            // least 7 of the 12 glances must differ.
            EXPECT_GT(enemyAt.size(), 6u) << where << ": the enemy is under way before the first touch";
            EXPECT_THAT(faults, testing::IsEmpty()) << where;
        }
    }
}

TEST_F(BoostersTest, FreeTicketsAndWhatTheyBuyComeOnceAndSurviveAKill) {
    const std::string config = R"({"SkipItTest": {"isEnabled": true, "freeSkipItsOnStart": 3}})";
    Boot({.config = config, .level = 5, .prefs = R"({"ZendralIncrementalLevelSPEED": 2})"});
    Wait(1);
    EXPECT_FALSE(Shows("Free tickets!"));

    Boot({.config = config});
    Tap("Claim");
    Tap("Claim");
    Kill();
    Boot({.config = config});
    Tap("UpgradeSpeed");
    Try("tap UpgradeSpeed");
    Wait(1);
    Kill();

    Boot({.config = config});
    // Three free tickets less the one spent, and speed 2 raised once to 3. A gift paid again after
    // a kill, or a second tap that bought too, would change these numbers.
    EXPECT_EQ(Pref("SkipIt"), 2);
    EXPECT_EQ(Pref("ZendralIncrementalLevelSPEED"), 3);
}

TEST_F(BoostersTest, ATouchOnAnUpgradeCardTakesItsFreeOffer) {
    Boot({.config = R"({"SkipItTest": {"isEnabled": true}})",
          .level = 5,
          .prefs = R"({"ZendralIncrementalLevelSPEED": 2, "SkipIt": 2})"});
    Wait(1);
    const Json state = State();
    for (const Json& button : state["buttons"].Items()) {
        if (button["name"] != Json("UpgradeSpeed")) continue;
        // Above the price, on the card's title.
        Hold(button["x"].As<float>(), button["y"].As<float>() - 55, 0.1f);
    }
    Wait(4);
    EXPECT_EQ(Pref("SkipIt"), 1);
    EXPECT_EQ(Pref("ZendralIncrementalLevelSPEED"), 3);
}

TEST_F(BoostersTest, TheMovesUpgradeCostsItsPriceAndAddsAMove) {
    EnterLevel(5, R"(, "Zendral.Currency.Current": 120)");
    Wait(1);
    const int moves = Moves();
    Tap("UpgradeMoves");
    Wait(3);
    // The upgrade's price is 100, taken from 120.
    EXPECT_EQ(Coins(), 20);
    EXPECT_EQ(Moves(), moves + 1);
    EXPECT_EQ(LevelState()["phase"], "waiting");
    EXPECT_FALSE(HasButton("UpgradeMoves"));
}

TEST_F(BoostersTest, TheEarningsUpgradePaysOnceForTheTimeAway) {
    Boot({.level = 5, .prefs = R"({"Zendral.Currency.Current": 50})"});
    Tap("UpgradeEarnings");
    Wait(1);
    ASSERT_EQ(Coins(), 0);

    const auto claim = [this](const char* clock, const char* button, int shown, int clockShift = 0) {
        Boot({.config = R"({"ABTestList": {"ADDITIONAL_RV": true}})", .clock = clock});
        Tap("OfflineEarnings");
        // Moves the clock only once the claim is open, so a negative shift tests earnings when
        // time runs backwards.
        Do(fmt::format("skip {}", clockShift));
        Wait(0.1f);
        EXPECT_TRUE(Shows(fmt::format("+{}  ", shown))) << clock;
        Tap(button);
        // A second tap right behind the first must not pay again, which the returned balance would
        // show.
        Try(fmt::format("tap {}", button));
        Wait(4);
        EXPECT_FALSE(HasButton("OfflineEarnings"));
        return Coins();
    };
    // Earnings come to a coin an hour, up to six. Four hours pay 4; the next day pays the full 6,
    // tripled to 18, for 22 in all; a clock set back three days shows +0 and leaves 22.
    EXPECT_EQ(claim("2027-01-15T14:00:00Z", "Claim", 4), 4);
    EXPECT_EQ(claim("2027-01-16T14:00:00Z", "ClaimTriple", 6), 4 + 3 * 6);
    EXPECT_EQ(claim("2027-01-17T14:00:00Z", "Claim", 0, -3 * 24 * 3600), 4 + 3 * 6);

    Boot({.config = R"({"ABTestList": {"ADDITIONAL_RV": true}, "Publisher": {"videos": "fail"}})",
          .clock = "2027-01-18T14:00:00Z"});
    Tap("OfflineEarnings");
    Tap("ClaimTriple");
    Wait(4);
    EXPECT_EQ(Coins(), 4 + 3 * 6) << "A failed video pays nothing";
    Tap("Claim");
    Wait(1);
    EXPECT_EQ(Coins(), 4 + 3 * 6 + 6) << "and leaves the plain claim, of six hours at most";
}

}  // namespace
}  // namespace Testing
