/*
 * Kills the game shortly after something was bought or won, and checks what the next launch finds.
 * Relaunch starts again on the same data folder without the earlier presets, so the values it
 * reads are those that the game itself had written. Tests that go through several cases delete the
 * folder between them, so that each begins as a first launch. Where a payment takes some seconds
 * to play out, the kill is tried at several moments within it.
 */
#include <filesystem>

#include "play/play_test.h"

namespace {

using Testing::Json;

/// What was bought or won is found again after the game was killed straight afterwards.
class KeptThroughAKill : public Testing::PlayTest {
protected:
    /// Out of energy on the map, with coins enough for a recharge.
    void RunOutOfEnergy() {
        Boot({.cohort = "lives_and_energy",
              .level = 8,
              .prefs = R"({"Zendral.Currency.Current": 2000, "CurrentEnergy": 2})"});
        Tap("Play");
        WaitForScene(LevelScene);
        Do("playfor 1");
        WaitForButton("RechargeWithCoins");
    }
    // The default repeats the cohort but not the preferences, which would put the old coins and
    // energy back over what was saved.
    void Relaunch(const Options& options = {.cohort = "lives_and_energy"}) {
        Kill();
        Boot(options);
    }
};

TEST_F(KeptThroughAKill, EnergyBoughtWithCoins) {
    RunOutOfEnergy();
    const int coins = Coins();
    Tap("RechargeWithCoins");
    Relaunch();
    EXPECT_EQ(Coins(), coins - 500);
    // The preset 2 and 30 more. This goes past the 30 that the display shows as full, so bought
    // energy is not cut off there.
    EXPECT_EQ(Pref("CurrentEnergy"), Json(32));
}

TEST_F(KeptThroughAKill, EnergyBoughtWithAVideo) {
    RunOutOfEnergy();
    Tap("RechargeWithVideo");
    // The kill comes as soon as the new amount is shown, so it must be saved by then: the preset 2
    // and 15 more.
    WaitUntil("the video's reward", [this] { return Shows("17/30"); });
    Relaunch();
    EXPECT_EQ(Pref("CurrentEnergy"), Json(17));
}

TEST_F(KeptThroughAKill, AWonRespinOfThePrizeWheelAlsoWhenTheWheelWasClosed) {
    // The seed's free spin lands on the respin.
    const Options options{.config = R"({"ABTestList": {"NEW_DAILY_REWARDS": true, "NEW_SPINNING_WHEEL": true}})",
                          .level = 5,
                          .prefs = R"({"DailyRewardFreeTutorialDone": 1})",
                          .seed = 11};
    const auto openTheWheel = [this] {
        Tap("DailyReward");
        WaitForScreen("WheelSystemScreen");
        // It pops in.
        Wait(0.5f);
    };
    // Two rounds: in one the game is killed with the prize still unclaimed, in the other after it
    // was claimed and the wheel closed.
    for (const bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "closed" : "killed");
        Boot(options);
        Tap("Spin");
        WaitForButton("Claim");
        if (closed) {
            Tap("Claim");
            Tap("Close");
            Wait(0.5f);
        }
        Relaunch({.config = options.config, .seed = options.seed});
        openTheWheel();
        EXPECT_TRUE(HasButton("Respin"));
        EXPECT_FALSE(HasButton("SpinVideo"));
        Tap("Respin");
        WaitForButton("Claim");
        // The respin is killed before its prize is claimed, so it has to count as used from the
        // spin and not from the claim.
        Relaunch({.config = options.config, .seed = options.seed});
        openTheWheel();
        EXPECT_FALSE(HasButton("Respin")) << "it is spun once";
        Kill();
        // Comes after the kill, so that no running game writes into the folder. The next round
        // then gets its free spin anew.
        std::filesystem::remove_all(DataPath());
    }
}

TEST_F(KeptThroughAKill, TheLevelEndChestInTheSecondsAfterItsClaimIsPaidOnceAndTheLevelIsNotReplayed) {
    const Options options{.config = R"({"ABTestList": {"NEW_CHEST_POPUP": true}})", .level = 6};
    // Its coins fly for some seconds before the win screen opens.
    for (const float seconds : {0.f, 1.f, 2.5f, 4.f}) {
        SCOPED_TRACE(seconds);
        Boot(options);
        Tap("Play");
        WaitForScene(LevelScene);
        ASSERT_EQ(Play(), "won");
        WaitForScreen("UnlockChestPopup");
        // Both numbers are read before the chest pays. From 100 coins with 7 moves left the
        // balance must come to 157; less means a lost payment, more a double one.
        const int before = Coins();
        const int movesLeft = Moves();
        Tap("Unlock");
        Tap("Claim");
        Wait(seconds);
        Relaunch({.config = options.config});
        EXPECT_EQ(Pref(LevelKey).Dump(), "7") << "the level is not to be replayed";
        EXPECT_EQ(Coins(), before + 50 + movesLeft) << "the chest and a coin for each move left";
        Kill();
        std::filesystem::remove_all(DataPath());
    }
}

TEST_F(KeptThroughAKill, TheStarsOfAWinComeWithTheNextLevel) {
    Boot();
    ASSERT_EQ(Play(), "won");
    WaitForButton("Next");
    // The balance after an undisturbed win, as the measure for the runs below, which play the same
    // level from the same start.
    const int whole = Coins();
    Kill();
    // The stars fly to the balance before the win screen opens.
    for (const float seconds : {0.f, 0.5f, 1.f, 1.5f, 1.6f, 1.8f, 2.f}) {
        SCOPED_TRACE(seconds);
        // Stands at the start of the round because the run above left a saved game too.
        std::filesystem::remove_all(DataPath());
        Boot();
        ASSERT_EQ(Play(), "won");
        Wait(seconds);
        Relaunch({});
        const bool next = Pref(LevelKey) == Json(2);
        // Either outcome will do, but not a mixture: on level 2 with the whole balance, or still
        // on level 1 without it. Stars without the next level could be won twice, and the next
        // level without stars would lose them.
        EXPECT_EQ(Coins() == whole, next)
            << "coins " << Coins() << " of " << whole << " on level " << Pref(LevelKey).Dump();
    }
}

TEST_F(KeptThroughAKill, SkinProgressAsSoonAsItIsShown) {
    Boot();
    ASSERT_EQ(Play(), "won");
    WaitForButton("Next");
    Tap("Next");
    WaitForText("25%");
    Relaunch({});
    // The record counts steps and not percent: 25% is the first of four.
    EXPECT_EQ(Pref("ZendralSkinProgressionSave"), Json(1));
}

}  // namespace
