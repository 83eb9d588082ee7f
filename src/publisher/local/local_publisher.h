/*
 * Declares a publisher that serves the game from a configuration object and the device's own
 * storage. Requests for records pass to the cohort, videos and interstitials take turns in the
 * Play routine, and events go through Report to the listeners and the log. Install makes the
 * publisher, and Start has to follow before the calls given to OnInitFinished are run.
 */
#pragma once

#include "engine/core/time/routine.h"
#include "publisher/local/analytics_log.h"
#include "publisher/local/cohort.h"
#include "publisher/local/local_settings.h"
#include "publisher/publisher.h"

namespace Gonflo {

/// The publisher's services with no account and no network: records come from a JSON object, an ad is a plain card
/// that closes by itself, and analytics go to a file in the data folder.
class LocalPublisher final : public Publisher {
public:
    /// Every analytics event, transaction and ad, as an object with a "kind" and a "name".
    Engine::Event<const Engine::Json&> reported;

    /// Makes one the world's publisher. Throws `JsonError` unless `configuration` is an object.
    static LocalPublisher& Install(Engine::Json configuration);

    void Fill(std::string_view record, std::string_view fieldNames,
              std::initializer_list<RemoteField> fields) override {
        // The cohort also notes the name of the record, which WarnOfUnknownRecords relies on.
        cohort.Fill(record, fieldNames, fields);
    }
    void Start() override;
    void OnInitFinished(const Tracked& owner, std::function<void()> call) override;
    const Engine::Json* FindRecord(std::string_view record) override { return cohort.Find(record); }
    // Call it once the game has read its records, or those not yet read are named as unknown.
    void WarnOfUnknownRecords() override { cohort.WarnOfUnknownRecords(); }
    bool IsChinaBuild() const override { return settings.china; }
    std::string LocaleCode() const override;
    int AppOpenCount() const override;

    bool IsPrivacyApplicable() const override { return settings.consent; }
    void ShowPrivacySettings() override;

    bool IsPremium() const override { return settings.premium; }
    void SetNoAdsMode(bool on) override;
    // Leaves noAdsMode out, because ShowInterstitial can be told to ignore that mode, whereas
    // premium always rules an interstitial out.
    bool IsInterstitialAvailable() const override { return settings.interstitials && !settings.premium; }
    void ShowInterstitial(const Tracked& owner, AdCallback done, std::string_view placement,
                          bool ignoreConditions) override;
    // Also true for "fail", where the video plays and its callback is then given false.
    bool IsRewardedVideoAvailable() const override { return settings.videos != "none"; }
    void ShowRewardedVideo(const Tracked& owner, AdCallback done, std::string_view placement) override;
    void ReportRewardedVideoButtonShown(std::string_view placement) override;
    void ShowBanner() override;
    void HideBanner() override;
    void RegisterAppOpenReward(const Tracked& owner, std::function<int()> balance,
                               std::function<void(int)> grant) override;

    std::string ProbeAddress() const override { return settings.probe; }
    void ReportConnectivity(bool online) override;
    void RegisterDisconnectionWatch(const Tracked& owner, std::function<void()> disconnected,
                                    std::function<void()> reconnected) override;
    // Clearing the whole event is enough, since registering a watch leaves no other subscriber.
    void UnregisterDisconnectionWatch() override { connectivityChanged.Clear(); }

    void TrackCustomEvent(const CustomEvent& event) override;
    void TrackGameStarted(const GameStartedEvent& event) override;
    void TrackGameFinished(const GameFinishedEvent& event) override;
    void TrackItemTransaction(const ItemTransactionEvent& event) override;
    std::string RecordedLevel() const override;
    int GameCount() const override;
    int RewardedVideoCount() const override;

    void ShowToast(std::string_view message) override;
    void ShowRatingPrompt() override;
    bool IsDebugPanelEnabled() const override { return settings.debugPanel; }
    // Null until FinishStarting has built the panel, and throughout when the panel is not enabled.
    Engine::Object* DebugPanelContent() const override { return debugPanelContent; }

private:
    // One request on its way through Play. It holds its own strings, because it may wait behind
    // another ad for longer than the caller's string views last.
    struct Ad {
        bool isVideo;
        std::string placement;
        std::string caption;
        // Tested when the ad is over, so that done is not called for an owner that has gone.
        Engine::Ref<const Tracked> owner;
        AdCallback done;
    };

    explicit LocalPublisher(Engine::Json configuration);

    void FinishStarting();
    bool MayKeepRecords() const;
    void Report(Engine::Json entry);
    void ReportAd(std::string_view placement, const char* format);
    void CountRewardedVideo();
    Engine::Routine Play(Ad ad);
    void RefreshBanner();

    // Must stay declared before settings: members are initialized in this order, and the
    // constructor reads settings out of the cohort.
    Cohort cohort;
    LocalSettings settings;
    AnalyticsLog log;
    Engine::Event<> initFinished;
    Engine::Event<bool> connectivityChanged;
    // Set while the question is on screen, which keeps a second one from opening.
    Engine::Ref<Engine::Object> consentScreen;
    Engine::Ref<Engine::Object> banner;
    Engine::Ref<Engine::Object> toast;
    Engine::Ref<Engine::Object> debugPanelContent;
    // Null without the debug panel, so it is tested before it is moved.
    Engine::Ref<Engine::Object> debugOpener;
    // Set by the first Start and not reset. While it is true and started is still false, the
    // player is being asked for consent.
    bool starting = false;
    bool started = false;
    bool online = true;
    bool noAdsMode = false;
    // What the game last asked for, apart from what is shown, so that the banner can come back
    // when the no-ads mode is turned off.
    bool bannerWanted = false;
    // True while an ad card is up; further ads wait for it to become false.
    bool adPlaying = false;
};

}  // namespace Gonflo
