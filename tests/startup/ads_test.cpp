/*
 * Follows ads from the request to the callback: who is shown one, what the game does meanwhile and
 * what the player gets for it. Requests go through QZKelda, which plays them one after another and
 * answers through the callback given. The fixture counts finished interstitials and gathers video
 * outcomes, so a test can tell an answer given at once from one that comes after the ad. Time
 * passes only through RunSeconds and RunFrames, and the configuration given to BootServices
 * decides which ads exist.
 */
#include "economy/currency/currency_manager.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/ui.h"
#include "framework/audio/sound_manager.h"
#include "framework/injection/auto_injector.h"
#include "gameplay/flow/score/current_level.h"
#include "startup/ads/bottom_banner_helper.h"
#include "startup/ads/comeback_rewards.h"
#include "startup/ads/qz_kelda.h"
#include "startup/config/ab_test_handler.h"
#include "startup/game_test.h"

using namespace Engine;
using namespace Gonflo;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

struct AdsTest : Testing::GameTest {
    int interstitialsDone = 0;
    std::vector<bool> outcomes;

    // The level is set first because it decides whether an ad shows: level 2 gets only the
    // callback, level 3 gets the ad.
    void AskForInterstitial(int level) {
        CurrentLevel::Set(level);
        QZKelda::ShowInterstitial(
            *this, [this] { ++interstitialsDone; }, "FS_transition");
    }
    void AskForVideo() {
        QZKelda::ShowRewardedVideo(
            *this, [this](bool earned) { outcomes.push_back(earned); }, "SkipRvPadlock");
    }
};

TEST_F(AdsTest, InterstitialsBeginAtLevelThreeAndMuteTheGameWhileTheyShow) {
    BootServices(R"({"Publisher": {"interstitials": true}})");
    AskForInterstitial(2);
    EXPECT_EQ(interstitialsDone, 1);
    // The request is counted even though no ad was shown for it.
    EXPECT_EQ(QZKelda::Instance()->interstitialCount, 1);
    EXPECT_THAT(Reported("ShowInterstitial"), IsEmpty());

    AskForInterstitial(3);
    EXPECT_EQ(Reported("ShowInterstitial").at(0)["properties"].Dump(), R"({"source":"FS_transition"})");
    EXPECT_EQ(Reported("ShowInterstitial").at(0)["providers"].Dump(), R"(["partner","publisher","engine"])");
    EXPECT_EQ(Reported("FS_transition").at(0).Get<std::string>("format", ""), "interstitial");
    // The ad lasts about two seconds: at 1.9 it still mutes the game and takes the touch at (10,
    // 10), and at 2.1 it has done neither and called back.
    RunSeconds(1.9f);
    EXPECT_TRUE(SoundManager::IsShowingAds());
    EXPECT_TRUE(UiPointer::Raycast({10, 10}));
    EXPECT_EQ(interstitialsDone, 1);

    RunSeconds(0.2f);
    EXPECT_FALSE(SoundManager::IsShowingAds());
    EXPECT_FALSE(UiPointer::Raycast({10, 10}));
    EXPECT_EQ(interstitialsDone, 2);

    ABTestHandlerSO::Instance().NO_ADS = true;
    AskForInterstitial(3);
    EXPECT_EQ(interstitialsDone, 3);
    // The one report is from the earlier ad at level 3; with NO_ADS set the callback comes at once
    // and nothing is added.
    EXPECT_THAT(Reported("FS_transition"), SizeIs(1));
}

TEST_F(AdsTest, APremiumPlayerGetsTheCallbackAtOnceAndNoBanner) {
    BootServices(R"({"Publisher": {"interstitials": true, "banner": true, "premium": true}})");
    AskForInterstitial(5);
    EXPECT_EQ(interstitialsDone, 1);
    EXPECT_FALSE(SoundManager::IsShowingAds());
    EXPECT_THAT(Reported("banner"), IsEmpty());
}

TEST_F(AdsTest, AdsAskedForTogetherPlayInTurnEvenWhileTheGameIsStopped) {
    BootServices(R"({"Publisher": {"interstitials": true}})");
    // With the time scale at zero, an ad timed by game time would never end, and the queue behind
    // it would never move.
    Time::SetScale(0);
    AskForVideo();
    AskForInterstitial(3);
    RunSeconds(3);
    EXPECT_THAT(outcomes, ElementsAre(true));
    // After three seconds the video has paid out but the interstitial behind it is still running;
    // by five seconds both are done.
    EXPECT_EQ(interstitialsDone, 0);
    RunSeconds(2);
    EXPECT_EQ(interstitialsDone, 1);
}

TEST_F(AdsTest, TheSoundReturnsWhenWhoeverAskedIsGone) {
    BootServices(R"({"Publisher": {"interstitials": true}})");
    CurrentLevel::Set(3);
    // The callback must not run for an owner that is gone, so the sound has to come back by a path
    // that does not depend on it.
    QZKelda::ShowInterstitial(
        Tracked(), [] { ADD_FAILURE(); }, "minigames");
    RunSeconds(3);
    EXPECT_FALSE(SoundManager::IsShowingAds());
}

TEST_F(AdsTest, AFailedVideoEarnsNothing) {
    BootServices(R"({"Publisher": {"videos": "fail"}})");
    AskForVideo();
    RunSeconds(3);
    EXPECT_THAT(outcomes, ElementsAre(false));
}

TEST_F(AdsTest, WithNoVideoReadyAPopupSaysSo) {
    BootServices(R"({"Publisher": {"videos": "none"}})");
    AskForVideo();
    // The refusal is answered before a single frame runs; the popup follows later.
    EXPECT_THAT(outcomes, ElementsAre(false));
    RunSeconds(1);
    EXPECT_TRUE(Shows("No video"));
    Tap("Close");
    RunSeconds(1);
    EXPECT_FALSE(Shows("No video"));
}

TEST_F(AdsTest, TheBackKeyDoesNotReachAPopupUnderAnAd) {
    BootServices(R"({"Publisher": {"videos": "none", "interstitials": true}})");
    AskForVideo();
    AskForInterstitial(3);
    // The key is pressed at about one second, while the interstitial covers the popup, and again
    // at about three, when it is over. Only the second press closes the popup.
    for (const bool covered : {true, false}) {
        RunSeconds(1);
        Input::TapKey(Key::Back);
        RunSeconds(1);
        EXPECT_EQ(Shows("No video"), covered);
    }
}

TEST_F(AdsTest, WhatStandsOnTheBannerComesDownWhenItIsSwitchedOff) {
    Screen::SetSafeInsets(30, 60);
    BootServices(R"({"Publisher": {"banner": true}})");
    auto& helper = Instantiate(
        "Bar", nullptr, [](Object & root) -> auto& {
            root.Add<Framework::AutoInjector>();
            return root.Add<BottomBannerHelper>(40.f);
        });
    RunFrames();
    EXPECT_THAT(Reported("banner"), SizeIs(1));
    EXPECT_EQ(helper.rect.AnchoredPosition().y, 240);

    ABTestHandlerSO::Instance().showBannerLogic.FORCE_DISABLE = true;
    // The position is read right after this call with no frame in between, so the bar must move
    // within it. It drops from 240 to 40, the offset it was built with.
    QZKelda::Instance()->RefreshBannerHeight();
    EXPECT_EQ(helper.rect.AnchoredPosition().y, 40);
}

TEST_F(AdsTest, ACohortWithoutABannerLeavesNoRoomForOne) {
    BootServices(R"({"Publisher": {"banner": true}, "ShowBannerLogic": {"SHOW_BANNER_ANDROID": false}})");
    EXPECT_EQ(QZKelda::Instance()->BannerHeight(), 0);
    EXPECT_THAT(Reported("banner"), IsEmpty());
}

TEST_F(AdsTest, ComingBackPaysCoins) {
    BootServices(R"({"Publisher": {"appOpenCoins": 250}})", R"({"Zendral.Currency.Current": 1780})");
    const Currency& coins = CurrencyManager::Instance()->CoinCurrency();
    // Leaving and returning is what earns the coins: 1780 + 250 = 2030.
    world.SetPaused(true);
    world.SetPaused(false);
    RunSeconds(3);
    EXPECT_EQ(coins.Value(), 2030);
    EXPECT_EQ(Reported("coins").at(0)["properties"].Get<std::string>("placement", ""), "back_online");

    OfflineRewardManager::BackOnlineReward();
    // The reward is paid within the call: 2030 + 101 = 2131.
    EXPECT_EQ(coins.Value(), 2131);
    EXPECT_EQ(OfflineRewardManager::RewardFor(1000), 100);
}

}  // namespace
