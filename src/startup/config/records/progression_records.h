/*
 * Holds the defaults for what the player earns, spends and waits for: energy, lives, rewards,
 * upgrade costs and shop prices. The main switch of every feature here starts off. Units differ
 * from record to record, with seconds in one and minutes in another, so check them before copying
 * a number across.
 */
#pragma once

#include "startup/config/records/cohort_base.h"

namespace Gonflo {

struct Energy : CohortBase<false, false> {
    // With the defaults a full 30 pays for six levels at 5 each. One point takes 1200 seconds, or
    // 20 minutes, to come back, so the cost of a level takes 100 minutes and the whole store 10
    // hours.
    int maxEnergy = 30;
    /// In seconds.
    float timeToRegenOne = 1200;
    int costForLevel = 5;
    // A video gives back 15, half of the maximum or three levels, while coins give 30, a full
    // store, for 500.
    int energyRvRechargeAmount = 15;
    int energyCoinRechargeAmount = 30;
    int energyCoinRechargeCost = 500;
    int enableFromLevel = 5;
    bool reloadInGameplay = true;

    REMOTE_RECORD(Energy, ActivatedOnIos, ActivatedOnAndroid, maxEnergy, timeToRegenOne, costForLevel,
                  energyRvRechargeAmount, energyCoinRechargeAmount, energyCoinRechargeCost, enableFromLevel,
                  reloadInGameplay)
};

struct LifeEnergyConfig {
    bool isEnabled = false;
    int maxLife = 5;
    // Minutes here, whereas timeToRegenOne in Energy is in seconds: 30 stands for 1800 seconds.
    // Five lives lost one after another take 150 minutes to return.
    float regenTimeInMinutes = 30;
    float godModeTimeInMinutes = 10;
    int enableFromLevel = 5;

    REMOTE_RECORD(LifeEnergyConfig, isEnabled, maxLife, regenTimeInMinutes, godModeTimeInMinutes, enableFromLevel)
};

struct DailyRewardConfig {
    bool isEnabled = false;
    int enableFromLevel = 5;

    REMOTE_RECORD(DailyRewardConfig, isEnabled, enableFromLevel)
};

struct BattlePassRemoteConfig {
    bool isEnabled = false;
    int addExperienceValue = 10;

    REMOTE_RECORD(BattlePassRemoteConfig, isEnabled, addExperienceValue)
};

struct QW_Missions {
    bool Active = false;
    int startLevel = 3;

    REMOTE_RECORD(QW_Missions, Active, startLevel)
};

struct DioramaConfig {
    bool isEnabled = false;

    REMOTE_RECORD(DioramaConfig, isEnabled)
};

/// Tickets that stand in for a rewarded video.
struct SkipItTest {
    bool isEnabled = false;
    int freeSkipItsOnStart = -1;
    bool enableISOnClaimFreeSkipIt = false;

    REMOTE_RECORD(SkipItTest, isEnabled, freeSkipItsOnStart, enableISOnClaimFreeSkipIt)
};

/// What upgrades cost.
struct IncrementalTest {
    bool isEnabled = false;
    bool useNewConfigs = false;
    bool usePriceFormula = false;
    // Both cost fields start at 0, so a price made from these two alone is 0 until they are set.
    int baseUpgradeCost = 0;
    float additionalUpgradeCost = 0;

    REMOTE_RECORD(IncrementalTest, isEnabled, useNewConfigs, usePriceFormula, baseUpgradeCost, additionalUpgradeCost)
};

struct RVUpgradeWhenNoCoinsTest {
    bool isEnabled = false;

    REMOTE_RECORD(RVUpgradeWhenNoCoinsTest, isEnabled)
};

/// A team leaderboard event: when it opens, how long it runs and rests, and the points that each deed brings. The game
/// runs no such event, so only the hub holds it.
struct TeamLeaderboardConfig {
    bool TeamLeaderboard = false;
    int FeatureStartLevel = 20;
    bool CollectCoinsWithRV = false;
    bool CollaborativeEvent = false;
    // Five days of running and two of rest make a cycle of seven days.
    float EventDurationDays = 5;
    float EventCooldownDays = 2;
    int MemberMinimumPointsPerHour = 0;
    int MemberMaximumPointsPerHour = 2;
    // With the defaults below, 1000 ordinary wins, 200 hard ones at 5 points each or 100 daily
    // logins at 10 would reach it.
    int RequiredEventPoints = 1000;
    int WinLevelPoints = 1;
    int WinHardLevelPoints = 5;
    int DailyLoginPoints = 10;
    int WinEpisodePoints = 10;
    bool StandaloneEvent = false;
    int StandaloneEventStartLevel = 20;
    bool NoInternetPanel = true;
    bool ChatCoinsNotifications = false;

    REMOTE_RECORD(TeamLeaderboardConfig, TeamLeaderboard, FeatureStartLevel, CollectCoinsWithRV, CollaborativeEvent,
                  EventDurationDays, EventCooldownDays, MemberMinimumPointsPerHour, MemberMaximumPointsPerHour,
                  RequiredEventPoints, WinLevelPoints, WinHardLevelPoints, DailyLoginPoints, WinEpisodePoints,
                  StandaloneEvent, StandaloneEventStartLevel, NoInternetPanel, ChatCoinsNotifications)
};

/// Divides the shop's prices. The hub does not hold it: ask the publisher.
struct ABTCoinsPrice {
    bool IsActive = false;
    // At 2, a price of 900 becomes 450 and one of 25 becomes 12.5, so whole prices need rounding
    // afterwards. The record does not rule out 0, which must not be used as a divisor.
    float Divider = 2;

    REMOTE_RECORD(ABTCoinsPrice, IsActive, Divider)
};

}  // namespace Gonflo
