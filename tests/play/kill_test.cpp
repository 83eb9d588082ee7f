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
    EXPECT_EQ(Pref("CurrentEnergy"), Json(32));
}

TEST_F(KeptThroughAKill, EnergyBoughtWithAVideo) {
    RunOutOfEnergy();
    Tap("RechargeWithVideo");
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
        Relaunch({.config = options.config, .seed = options.seed});
        openTheWheel();
        EXPECT_FALSE(HasButton("Respin")) << "it is spun once";
        Kill();
        std::filesystem::remove_all(DataPath());
    }
}

TEST_F(KeptThroughAKill, SkinProgressAsSoonAsItIsShown) {
    Boot();
    ASSERT_EQ(Play(), "won");
    WaitForButton("Next");
    Tap("Next");
    WaitForText("25%");
    Relaunch({});
    EXPECT_EQ(Pref("ZendralSkinProgressionSave"), Json(1));
}

}  // namespace
