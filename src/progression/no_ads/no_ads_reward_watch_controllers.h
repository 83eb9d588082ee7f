#pragma once

#include "progression/no_ads/no_ads_reward_controller.h"

namespace Gonflo {

/// Base of the ways that grant a period for every few ads that the player asks for. The count is not saved.
class NoAdsRewardWatchController : public NoAdsRewardController {
protected:
    void BuildOffer(std::string_view description);
    void OnEnable() override { RefreshButton(); }
    void OnAdFinished(bool watched);

    int watchedCount = 0;

private:
    virtual void RequestAd() = 0;
    virtual std::string ButtonText() const = 0;
    void RefreshButton();

    Engine::Ref<Theme::ChunkyButton> button;
};

/// Rewarded videos.
class NoAdsRewardXRVController : public NoAdsRewardWatchController {
public:
    static NoAdsRewardXRVController& Build(Engine::Object& root);

private:
    void OnEnable() override;
    void RequestAd() override;
    std::string ButtonText() const override;
};

/// Interstitials.
class NoAdsRewardFSController : public NoAdsRewardWatchController {
public:
    static NoAdsRewardFSController& Build(Engine::Object& root);

private:
    void RequestAd() override;
    std::string ButtonText() const override;
};

}  // namespace Gonflo
