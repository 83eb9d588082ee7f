/*
 * Grants a period without ads after a configured number of ads, either rewarded videos or
 * interstitials. The base class holds the button and the count, while each derived class supplies
 * RequestAd and ButtonText. A click requests an ad, its callback reaches OnAdFinished, and the
 * last ad needed activates the period through NoAdsRewardManager.
 */
#include "progression/no_ads/no_ads_reward_watch_controllers.h"

#include "progression/no_ads/no_ads_reward_manager.h"
#include "publisher/publisher.h"
#include "startup/ads/qz_kelda.h"
#include "startup/config/records/service_records.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr const char* VideoPlacement = "NoAdsRV";
constexpr const char* InterstitialPlacement = "NoAdsFS";

int WatchCount() {
    return NoAdsRewardManager::Config().watchCount;
}

}  // namespace

void NoAdsRewardWatchController::BuildOffer(std::string_view description) {
    // The button starts without text. OnEnable fills it in, so BuildOffer must run before the
    // controller is enabled.
    button = Kit::VideoButton(BuildCard(description), "Watch", "")
                 .At(Anchor::Bottom, 0, 160)
                 .OnClick(*this, &NoAdsRewardWatchController::RequestAd);
}

void NoAdsRewardWatchController::OnAdFinished(bool watched) {
    if (!watched) return;
    // With a `watchCount` of 3, the first two ads give 1 and 2, and the third activates the period
    // and puts the count back to 0. A `watchCount` of 0 or 1 grants on the first ad.
    if (++watchedCount >= WatchCount()) {
        NoAdsRewardManager::Instance()->Activate();
        watchedCount = 0;
    }
    RefreshButton();
}

void NoAdsRewardWatchController::RefreshButton() {
    button->SetText(ButtonText());
}

NoAdsRewardXRVController& NoAdsRewardXRVController::Build(Object& root) {
    auto& controller = root.Add<NoAdsRewardXRVController>();
    controller.BuildOffer("Watch now, then play with no ad breaks!");
    return controller;
}

void NoAdsRewardXRVController::OnEnable() {
    // The override replaces the base's OnEnable, which writes the button's text, so it has to be
    // called here.
    NoAdsRewardWatchController::OnEnable();
    // This bypasses the manager's one-time flag. If the manager asks too while this request waits,
    // DisplayPopupInTurn merges the two.
    if (NoAdsRewardManager::Config().ShowPopupOnStart) DisplayPopupInTurn();
}

void NoAdsRewardXRVController::RequestAd() {
    QZKelda::ShowRewardedVideo(
        *this, [this](bool watched) { OnAdFinished(watched); }, VideoPlacement);
}

std::string NoAdsRewardXRVController::ButtonText() const {
    // A count says little when one ad is enough, so the button then names the gain, such as "+30
    // mins" for a `noadsDuration` of 30.
    if (WatchCount() > 1) return fmt::format("Watch {}/{}", watchedCount, WatchCount());
    return fmt::format("+{} mins", NoAdsRewardManager::Config().noadsDuration);
}

NoAdsRewardFSController& NoAdsRewardFSController::Build(Object& root) {
    auto& controller = root.Add<NoAdsRewardFSController>();
    controller.BuildOffer("Take your ad breaks now, then play with none!");
    return controller;
}

void NoAdsRewardFSController::RequestAd() {
    Publisher::Instance().ShowInterstitial(
        *this, [this](bool shown) { OnAdFinished(shown); }, InterstitialPlacement,
        /*ignoreConditions=*/true);
}

std::string NoAdsRewardFSController::ButtonText() const {
    return fmt::format("Play {}/{}", watchedCount, WatchCount());
}

}  // namespace Gonflo
