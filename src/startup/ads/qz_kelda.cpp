/*
 * Stands between the game and the publisher's ads. An interstitial request passes the game's own
 * conditions first, and both a refusal and a shown ad end in the same `finish`, which restores the
 * sound and then tells the asker. The banner's height is worked out here, kept for late readers
 * and sent out as a signal. Level starts and ends are passed on to analytics.
 */
#include "startup/ads/qz_kelda.h"

#include "framework/audio/sound_manager.h"
#include "framework/events/game_events.h"
#include "framework/injection/project_context.h"
#include "framework/signals/signal_hub.h"
#include "framework/ui/ui_frame.h"
#include "framework/utility/scene/s_util.h"
#include "gameplay/flow/score/current_level.h"
#include "progression/no_ads/no_ads_reward_manager.h"
#include "publisher/publisher.h"
#include "startup/ads/bottom_banner_helper.h"
#include "startup/ads/rv_not_available_popup.h"
#include "startup/boot/so.h"
#include "startup/config/ab_test_handler.h"
#include "startup/telemetry/qz_analytics.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float PlainBannerHeight = 150;
constexpr float BannerHeightOverSafeArea = 200;

bool IsBannerOn() {
    return ABTestHandlerSO::Instance().showBannerLogic.SHOW_BANNER();
}

void MuteEffects(bool muted) {
    SoundManager::SetShowingAds(muted);
}

}  // namespace

void QZKelda::Inject(Framework::Injector& in) {
    in(signalHub);
}

void QZKelda::Awake() {
    Time::SetScale(1);
    QZKelda& live = *Instance();
    // A second copy resets the counters of the surviving one before it goes, so they count from
    // the latest `Awake`, not from launch.
    live.levelsPlayedSinceWakeUp = live.interstitialCount = 0;
    // Leaves before subscribing, or a finished level would be reported twice.
    if (&live != this) return object.Destroy();

    object.MakePersistent();
    Framework::Events().levelCompletedEvent.Listen(*this, &QZKelda::OnLevelCompleted);
    // The banner waits for the cohort, which may well have none.
    SO::OnABTestInitializedEvent().Subscribe(*this, &QZKelda::FollowBannerSwitch);
}

void QZKelda::FollowBannerSwitch() {
    if (IsBannerOn()) Publisher::Instance().ShowBanner();
    RefreshBannerHeight();
}

void QZKelda::RefreshBannerHeight() {
    // 0 with the switch off; with it on, 200 over a bottom safe area and 150 elsewhere.
    bannerHeight = !IsBannerOn() ? 0 : SUtil::HasBottomSafeArea() ? BannerHeightOverSafeArea : PlainBannerHeight;
    if (signalHub) signalHub->Get<BottomBannerHeight>().Dispatch(bannerHeight);
}

void QZKelda::ShowInterstitial(const Tracked& owner, std::function<void()> done, std::string_view placement) {
    // The sound comes back even when whoever asked is gone by then.
    const auto finish = [asker = Ref<const Tracked>(owner), done = std::move(done)](bool /*shown*/) {
        // Runs for refused requests too, where nothing was muted.
        MuteEffects(false);
        if (asker && done) done();
    };

    if (NoAdsRewardManager::IsActive()) return finish(false);

    Publisher& publisher = Publisher::Instance();
    // Counted before the next test, so a request at level 2 counts although no ad follows. One
    // stopped by the no-ads reward above does not.
    if (QZKelda* ads = Instance(); ads && publisher.IsInterstitialAvailable()) ++ads->interstitialCount;
    if (ABTestHandlerSO::Instance().NO_ADS || CurrentLevel::Get() < FirstInterstitialLevel) return finish(false);

    MuteEffects(true);
    QZAnalytics::TrackCustomEvent("ShowInterstitial", Json::Object({{"source", placement}}), "custom");
    // The world is the owner here, not the asker: the publisher drops a callback whose owner is
    // destroyed, and the effects would then stay muted. `finish` checks the asker itself.
    publisher.ShowInterstitial(World::Current(), finish, placement);
}

void QZKelda::ShowRewardedVideo(const Tracked& owner, std::function<void(bool)> done, std::string_view placement) {
    Publisher& publisher = Publisher::Instance();
    // The request still goes to the publisher after the popup opens, since that is what calls
    // `done` with false.
    if (!publisher.IsRewardedVideoAvailable()) Framework::Resolve<Framework::UIFrame>().Open<RvNotAvailablePopup>();
    publisher.ShowRewardedVideo(owner, std::move(done), placement);
}

void QZKelda::OnGameStarted() {
    QZAnalytics::OnGameStarted();
}

void QZKelda::OnLevelCompleted(int currentLevel, bool levelCompleted, int score) {
    QZAnalytics::OnGameFinished(currentLevel, levelCompleted, score);
}

}  // namespace Gonflo
