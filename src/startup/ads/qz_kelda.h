#pragma once

#include <functional>
#include <string_view>

#include "framework/forward.h"
#include "framework/injection/injectable.h"
#include "framework/utility/singleton_mb.h"

namespace Gonflo {

/// The game's door to advertising: the rules of interstitials, rewarded videos and the bottom banner. It lasts for the
/// run. Every request ends in its callback, which may be empty, unless `owner` has been destroyed by then.
class QZKelda : public Framework::SingletonMB<QZKelda>, public Framework::Injectable, public Framework::IInitializable {
public:
    static constexpr int FirstInterstitialLevel = 3;

    /// Raised by the level flow at each level start.
    int levelsPlayedSinceWakeUp = 0;
    /// Requests made while an interstitial was ready.
    int interstitialCount = 0;
    /// False once the player has revived in this level.
    bool canShowPopupContinue = true;

    static bool IsInit() { return Instance() != nullptr; }
    static void ShowInterstitial(const Engine::Tracked& owner, std::function<void()> done, std::string_view placement);
    /// `done` is told whether the reward was earned. With no video ready, a popup tells the player so.
    static void ShowRewardedVideo(const Engine::Tracked& owner, std::function<void(bool)> done,
                                  std::string_view placement);

    static void OnGameStarted();
    /// The level-completed event calls this by itself; quitting a level has to.
    static void OnLevelCompleted(int currentLevel, bool levelCompleted, int score);

    /// What the banner covers, in UI units; 0 without one.
    float BannerHeight() const { return bannerHeight; }
    /// Call it after changing the banner switch. Dispatches `BottomBannerHeight`.
    void RefreshBannerHeight();

    void Inject(Framework::Injector& in) override;
    void Init() override { RefreshBannerHeight(); }

private:
    void Awake() override;
    void FollowBannerSwitch();

    Framework::SignalHub* signalHub = nullptr;
    float bannerHeight = 0;
};

}  // namespace Gonflo
