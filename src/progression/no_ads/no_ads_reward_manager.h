#pragma once

#include <array>

#include "framework/utility/singleton_mb.h"
#include "progression/date_time_prefs.h"

namespace Gonflo {

class NoAdsRewardController;
struct QW_NoAdsReward;

/// Keeps the period without interstitials that the player can earn, and shows the offer of the configured way of
/// earning it. It lasts for the run.
class NoAdsRewardManager : public Framework::SingletonMB<NoAdsRewardManager> {
public:
    /// Of the current period or the last one, in local time.
    DateTimePrefs noAdsStartTime{"noAdsStartTime"};
    DateTimePrefs noAdsEndTime{"noAdsEndTime"};

    static NoAdsRewardManager& Build(Engine::Object& root);
    static const QW_NoAdsReward& Config();
    static Engine::TimeSpan NoAdsDuration();
    /// Whether a period is running; never with the feature off.
    static bool IsActive();

    /// That of the configured way. Null with the feature off, or with a way that does not exist.
    NoAdsRewardController* Controller() const;
    /// Starts a whole period from now, in place of any that is running.
    void Activate();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnGameStarted();
    void Setup();
    void DisplayPopupOnce();

    /// By the configuration's `type`: videos, a target level, interstitials.
    std::array<Engine::Ref<NoAdsRewardController>, 3> controllers;
    /// The card has come up by itself in this run.
    bool oneTimePopup = false;
};

}  // namespace Gonflo
