/*
 * Earns periods without interstitials in three ways, by watching videos, reaching a level and
 * sitting through one interstitial, and checks when ads come back. The config picks the way
 * through its type field, and a saved period is carried across launches by booting at a later
 * clock.
 */
#include "play/play_test.h"

namespace {

using Testing::Json;

// The saved end time is no time at all, and the offer has to start regardless.
constexpr const char* AtLevelFive = R"({"GlobalPlayerPrefsInt_CurrentLevel": 5, "noAdsEndTime": "soon"})";

class NoAdsTest : public Testing::PlayTest {
protected:
    // The fields go in after a comma, so they must be at least one JSON member, without braces of
    // their own.
    static std::string Offer(const std::string& fields) {
        return R"({"Publisher": {"interstitials": true}, "QW_NoAdsReward": {"Enable": true, )" + fields + "}}";
    }
    /// An ad that is not shown is not asked for either.
    bool LeavingALevelShowsAnAd() {
        // Earlier events are taken out first, so that what is found below stems from this one
        // exit.
        TakeEvents("ad");
        TakeEvents("analytics", "ShowInterstitial");
        Tap("Play");
        WaitForScene(LevelScene);
        Tap("Home");
        WaitForScene(MapScene);
        const bool shown = !TakeEvents("ad").empty();
        EXPECT_EQ(TakeEvents("analytics", "ShowInterstitial").empty(), !shown);
        return shown;
    }
};

TEST_F(NoAdsTest, VideosEarnAPeriodThatOutlivesARelaunchAndThenEnds) {
    const std::string config = Offer(R"("watchCount": 2)");
    Boot({.config = config, .prefs = AtLevelFive});
    Tap("NoAds");
    Tap("Watch 0/2");
    Tap("Watch 1/2");
    // The second video completes the offer, and its counter starts over.
    WaitForButton("Watch 0/2");
    EXPECT_EQ(TakeEvents("analytics", "NoAdsReward:0").size(), 1u);

    Boot({.config = config, .clock = "2027-01-15T10:03:00Z"});
    EXPECT_FALSE(LeavingALevelShowsAnAd());
    // This moves the clock from 10:03 to past 10:06, beyond the five minutes earned shortly after
    // 10:00.
    Do("skip 180");
    WaitForText("+5m");
    EXPECT_TRUE(LeavingALevelShowsAnAd());

    // Back within the period, but with the feature off.
    Boot({.config = R"({"Publisher": {"interstitials": true}})", .clock = "2027-01-15T10:03:00Z"});
    EXPECT_FALSE(HasButton("NoAds"));
    EXPECT_TRUE(LeavingALevelShowsAnAd());
}

TEST_F(NoAdsTest, ReachingTheTargetEarnsAPeriodAndTheNextWindowSetsANewTarget) {
    const std::string config = Offer(R"("type": 1, "lvlCount": 1, "ShowPopupOnStart": true)");
    Boot({.config = config, .prefs = AtLevelFive});
    WaitForText("Reach Level 6");
    Tap("Close");
    Tap("Play");
    WaitForScene(LevelScene);
    ASSERT_EQ(Play(), "won");
    WaitForButton("Next");
    EXPECT_EQ(TakeEvents("analytics", "NoAdsReward:1").size(), 1u);
    Do("key n");
    WaitForText("Free play");

    Boot({.config = config, .clock = "2027-01-17T10:00:00Z"});
    // The player is at level 6 after the win, so with a level count of 1 the new target is 6 + 1.
    WaitForText("Reach Level 7");
}

TEST_F(NoAdsTest, TheCardComesUpAsALevelStartsAndAnInterstitialEarnsAPeriod) {
    Boot({.config = Offer(R"("type": 2, "ShowPopupOnLvlStart": true)"), .prefs = AtLevelFive});
    Tap("Play");
    WaitForScene(LevelScene);
    Wait(2);
    Hold(270, 600, 0.3f);
    // The room's tip stays up under the card, which lies in front of all of it.
    WaitForButton("Play 0/1");
    EXPECT_TRUE(HasScreen("InGameTutorialPopup"));
    EXPECT_TRUE(Shows("The bar drinks"));
    // Shows still finds the covered tip by its text, so being hidden is judged by the layout,
    // where no box may carry those words.
    const Testing::Json layout = Do("layout");
    for (const Testing::Json& box : layout["boxes"].Items())
        EXPECT_EQ(box["what"].As<std::string>().find("The bar drinks"), std::string::npos) << box.Dump();
    Tap("Play 0/1");
    WaitForText("4m 5");
    EXPECT_EQ(TakeEvents("ad", "NoAdsFS").size(), 1u);
    EXPECT_EQ(TakeEvents("analytics", "NoAdsReward:2").size(), 1u);
    Tap("Close");
    WaitForText("The bar drinks");
}

}  // namespace
