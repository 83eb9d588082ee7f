#include "play/play_test.h"

namespace Testing {
namespace {

class BoostersTest : public PlayTest {
protected:
    void EnterLevel(int level, const std::string& prefs = "") {
        Boot({.prefs = fmt::format(R"({{"GlobalPlayerPrefsInt_CurrentLevel": {}{}}})", level, prefs)});
        Tap("Play");
        WaitForScene(3);
    }
    /// Boosters wake up a moment after the opening pan.
    void Use(const std::string& booster) {
        Wait(4);
        Tap(booster);
    }
    Json Level() { return State()["level"]; }
    int Coins() { return Pref("Zendral.Currency.Current").As<int>(); }
};

TEST_F(BoostersTest, ABoosterIsIntroducedOnceShrinksTheBalloonsAndIsRefilledByAVideo) {
    EnterLevel(9, R"(, "ZendralBoosterCountSHRINK": 1)");
    WaitUntil("the introduction", [this] { return Shows("New booster!"); });
    Tap("Collect");
    Wait(4);
    for (float x : {270, 390}) {
        Hold(x, 340, 0.55f);
        Wait(2);
    }
    const float full = Level()["balloons"][0]["diameter"].As<float>();
    Use("Shrink");
    Wait(3);
    const float shrunk = Level()["balloons"][0]["diameter"].As<float>();
    EXPECT_LT(shrunk, full * 0.9f);

    EXPECT_FALSE(HasButton("Shrink"));
    Use("AddShrink");
    Wait(6);
    EXPECT_LT(Level()["balloons"][0]["diameter"].As<float>(), shrunk);

    EnterLevel(9);
    Wait(2);
    EXPECT_FALSE(Shows("New booster!"));
}

TEST_F(BoostersTest, TheMovesUpgradeCostsItsPriceAndAddsAMove) {
    EnterLevel(5, R"(, "Zendral.Currency.Current": 120)");
    Wait(1);
    const int moves = Level()["moves"].As<int>();
    Tap("UpgradeMoves");
    Wait(3);
    EXPECT_EQ(Coins(), 20);
    EXPECT_EQ(Level()["moves"].As<int>(), moves + 1);
    EXPECT_EQ(Level()["phase"], "waiting");
    EXPECT_FALSE(HasButton("UpgradeMoves"));
}

TEST_F(BoostersTest, TheEarningsUpgradePaysOnceForTheTimeAway) {
    Boot({.prefs = R"({"GlobalPlayerPrefsInt_CurrentLevel": 5, "Zendral.Currency.Current": 50})"});
    Tap("UpgradeEarnings");
    Wait(1);
    ASSERT_EQ(Coins(), 0);

    Boot({.clock = "2027-01-15T14:00:00Z"});
    Tap("OfflineEarnings");
    Tap("Claim");
    Wait(4);
    EXPECT_GT(Coins(), 0);
    EXPECT_FALSE(HasButton("OfflineEarnings"));
}

}  // namespace
}  // namespace Testing
