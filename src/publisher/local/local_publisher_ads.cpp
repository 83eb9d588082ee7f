/*
 * Plays interstitials and rewarded videos as timed cards, and keeps the banner in step with its
 * conditions. A request that can be met becomes an Ad for the Play routine, which waits its turn,
 * shows the card and then calls back; one that cannot is answered with false at once. The banner
 * calls and the no-ads mode only set flags, and RefreshBanner alone creates or destroys the
 * banner.
 */
#include "publisher/local/local_publisher.h"
#include "publisher/local/screens.h"

using namespace Engine;

namespace Gonflo {

void LocalPublisher::ShowInterstitial(const Tracked& owner, AdCallback done, std::string_view placement,
                                      bool ignoreConditions) {
    if (IsInterstitialAvailable() && (ignoreConditions || !noAdsMode))
        RunRoutine(*this,
                   Play({false, std::string(placement), "The game goes on in a moment", owner, std::move(done)}));
    else if (done)
        done(false);
}

void LocalPublisher::ShowRewardedVideo(const Tracked& owner, AdCallback done, std::string_view placement) {
    if (IsRewardedVideoAvailable())
        RunRoutine(*this, Play({true, std::string(placement), "Your reward is on its way", owner, std::move(done)}));
    else if (done)
        done(false);
}

void LocalPublisher::RegisterAppOpenReward(const Tracked& owner, std::function<int()> balance,
                                           std::function<void(int)> grant) {
    const int coins = settings.appOpenCoins;
    if (coins <= 0) return;
    World::Current().pauseChanged.Subscribe(owner, [=, this, &owner](bool paused) {
        // Only a return from the background counts. One that happens during an ad is passed over
        // and not queued.
        if (paused || adPlaying || !IsRewardedVideoAvailable()) return;
        const std::string caption = fmt::format("Welcome back! {} coins to add to your {}", coins, balance());
        const auto pay = [=](bool earned) {
            if (earned) grant(coins);
        };
        RunRoutine(*this, Play({true, "app_open", caption, owner, pay}));
    });
}

Routine LocalPublisher::Play(Ad ad) {
    while (adPlaying) co_await NextFrame();
    adPlaying = true;
    ReportAd(ad.placement, ad.isVideo ? "video" : "interstitial");
    const Ref<Object> card = PublisherScreens::ShowAdCard(ad.caption, settings.adSeconds);
    // Real time matches the unscaled progress bar on the card, so both end together.
    co_await RealSeconds(settings.adSeconds);
    card->SetActive(false);
    card->Destroy();
    // Released before the callback, so that an ad requested from within done does not wait for
    // this one.
    adPlaying = false;

    // An interstitial succeeds by being shown, a video only when videos is "reward".
    const bool succeeded = !ad.isVideo || settings.videos == "reward";
    if (ad.isVideo && succeeded) CountRewardedVideo();
    if (ad.owner && ad.done) ad.done(succeeded);
}

void LocalPublisher::SetNoAdsMode(bool on) {
    noAdsMode = on;
    RefreshBanner();
}

void LocalPublisher::ShowBanner() {
    bannerWanted = true;
    RefreshBanner();
}

void LocalPublisher::HideBanner() {
    bannerWanted = false;
    RefreshBanner();
}

void LocalPublisher::RefreshBanner() {
    const bool due = bannerWanted && settings.banner && !settings.premium && !noAdsMode;
    if (due && !banner) {
        banner = PublisherScreens::ShowBanner();
        // Reported only when a banner is created, so repeated calls to ShowBanner add no entries.
        ReportAd("banner", "banner");
    } else if (!due && banner) {
        std::exchange(banner, nullptr)->Destroy();
    }
    // With a banner up, the opener's height goes from 246 to 396 units, clear of the strip of 150.
    if (debugOpener) PublisherScreens::StandDebugOpener(*debugOpener, banner);
}

}  // namespace Gonflo
