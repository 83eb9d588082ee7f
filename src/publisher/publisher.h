#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "publisher/analytics.h"
#include "publisher/remote_record.h"

namespace Engine {
class Random;
}  // namespace Engine

namespace Gonflo {

/// Everything that the game asks of its publisher: remote configuration, consent, ads, analytics and a few dialogs.
/// A callback comes with an owner, and is dropped when that owner is destroyed before it is due.
///
/// Remote records are read with `Get<Record>()`, though features normally find them in `ABTestHandlerSO`.
class Publisher : public RecordSource, public Engine::Tracked {
public:
    /// Told whether the ad was shown and, for a video, whether its reward was earned. May be empty.
    using AdCallback = std::function<void(bool)>;

    Engine::Event<> privacyOpened;
    Engine::Event<> privacyClosed;
    /// With whether the debug panel has just appeared.
    Engine::Event<bool> debugPanelToggled;

    /// The one that the app provided, or else a local one without a cohort.
    static Publisher& Instance();

    /// Starts the services, after asking for consent where that applies.
    virtual void Start() = 0;
    /// Calls `call` once the services have started: at once when they already have.
    virtual void OnInitFinished(const Tracked& owner, std::function<void()> call) = 0;
    /// The remote values of a record that is too nested for `Get`. Null when the player's cohort has none.
    virtual const Engine::Json* FindRecord(std::string_view record) = 0;
    /// Warns of each record of the player's cohort that nobody has asked for.
    virtual void WarnOfUnknownRecords() = 0;
    virtual bool IsChinaBuild() const = 0;
    /// The region of the device's locale, such as "FR".
    virtual std::string LocaleCode() const = 0;
    /// Launches so far, this one included.
    virtual int AppOpenCount() const = 0;

    virtual bool IsPrivacyApplicable() const = 0;
    virtual void ShowPrivacySettings() = 0;

    virtual bool IsPremium() const = 0;
    /// Suspends interstitials and the banner, for this run only.
    virtual void SetNoAdsMode(bool on) = 0;
    virtual bool IsInterstitialAvailable() const = 0;
    /// Always calls back, at once when nothing is shown. `ignoreConditions` is for an ad that the player asked for.
    virtual void ShowInterstitial(const Tracked& owner, AdCallback done = {}, std::string_view placement = {},
                                  bool ignoreConditions = false) = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    /// Always calls back, at once and with false when no video is ready.
    virtual void ShowRewardedVideo(const Tracked& owner, AdCallback done, std::string_view placement = {}) = 0;
    virtual void ReportRewardedVideoButtonShown(std::string_view placement) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    /// Lets the publisher pay coins for an ad when the app is opened.
    virtual void RegisterAppOpenReward(const Tracked& owner, std::function<int()> balance,
                                       std::function<void(int)> grant) = 0;

    /// The page that the connectivity check fetches.
    virtual std::string ProbeAddress() const = 0;
    /// Takes the outcome of a connectivity check.
    virtual void ReportConnectivity(bool online) = 0;
    /// There is one watch at a time: a new one replaces the last.
    virtual void RegisterDisconnectionWatch(const Tracked& owner, std::function<void()> disconnected,
                                            std::function<void()> reconnected) = 0;
    virtual void UnregisterDisconnectionWatch() = 0;

    /// `Publisher::Instance().TrackCustomEvent({"name", Json::Object({{"level", 3}})})`.
    virtual void TrackCustomEvent(const CustomEvent& event) = 0;
    virtual void TrackGameStarted(const GameStartedEvent& event) = 0;
    virtual void TrackGameFinished(const GameFinishedEvent& event) = 0;
    virtual void TrackItemTransaction(const ItemTransactionEvent& event) = 0;
    /// The level text of the last game started, the games started and the videos watched, over all launches.
    virtual std::string RecordedLevel() const = 0;
    virtual int GameCount() const = 0;
    virtual int RewardedVideoCount() const = 0;

    virtual void ShowToast(std::string_view message) = 0;
    virtual void ShowRatingPrompt() = 0;
    virtual bool IsDebugPanelEnabled() const = 0;
    /// The scrolling column of the debug panel, which lays out the widgets added to it. Null without a panel.
    virtual Engine::Object* DebugPanelContent() const = 0;

    /// A random name of `pool` whose length lies within the bounds, drawn from `random`, or from the shared generator
    /// without one. Empty when there is none.
    static std::string RandomName(std::span<const std::string> pool, int minLength, std::optional<int> maxLength = {},
                                  Engine::Random* random = nullptr);
};

}  // namespace Gonflo
