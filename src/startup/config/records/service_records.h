/*
 * Switches and numbers for advertising, analytics, picture quality, frame rate and notifications.
 * ShowBannerLogic is the one record here that combines its own fields into an answer; the others
 * are read field by field or through the inherited ACTIVATED().
 */
#pragma once

#include "startup/config/records/cohort_base.h"

namespace Gonflo {

struct ShowBannerLogic {
    bool SHOW_BANNER_IOS = false;
    bool SHOW_BANNER_ANDROID = true;
    bool FORCE_DISABLE = false;

    // FORCE_DISABLE wins over the platform flag: the defaults give true, but once it is set the
    // answer is false whatever SHOW_BANNER_ANDROID holds. SHOW_BANNER_IOS is not consulted.
    bool SHOW_BANNER() const { return !FORCE_DISABLE && SHOW_BANNER_ANDROID; }

    REMOTE_RECORD(ShowBannerLogic, SHOW_BANNER_IOS, SHOW_BANNER_ANDROID, FORCE_DISABLE)
};

struct HideBannerInGameOnly : CohortBase<false, false> {
    REMOTE_RECORD(HideBannerInGameOnly, ActivatedOnIos, ActivatedOnAndroid)
};

struct QW_BannerAd {
    bool RemoveBannerRV = false;

    REMOTE_RECORD(QW_BannerAd, RemoveBannerRV)
};

/// Periods without ads that the player can earn.
struct QW_NoAdsReward {
    bool Enable = false;
    bool ShowPopupOnStart = false;
    int type = 0;
    int noadsDuration = 5;
    int watchCount = 1;
    int offerDuration = 2160;
    int lvlCount = 15;
    bool ShowPopupOnLvlStart = false;
    int ShowPopupFromLvl = 3;

    REMOTE_RECORD(QW_NoAdsReward, Enable, ShowPopupOnStart, type, noadsDuration, watchCount, offerDuration, lvlCount,
                  ShowPopupOnLvlStart, ShowPopupFromLvl)
};

struct AnalyticsLogs {
    bool ANALYTICS_BALLOON = false;
    bool ANALYTICS_NUM_BALLOON_PER_PORTION = false;

    REMOTE_RECORD(AnalyticsLogs, ANALYTICS_BALLOON, ANALYTICS_NUM_BALLOON_PER_PORTION)
};

struct AutoQualitySettings {
    // There is no accessor that chooses between the two flags, so a reader has to pick the one for
    // its platform.
    bool AUTO_QUALITY_IOS = true;
    bool AUTO_QUALITY_ANDROID = true;

    REMOTE_RECORD(AutoQualitySettings, AUTO_QUALITY_IOS, AUTO_QUALITY_ANDROID)
};

// On for iOS and off for Android by default, so ACTIVATED() answers false until the Android flag
// is changed.
struct Fps30Android60iOS : CohortBase<true, false> {
    REMOTE_RECORD(Fps30Android60iOS, ActivatedOnIos, ActivatedOnAndroid)
};

struct NotifMinutesTest {
    int minutes = -1;

    REMOTE_RECORD(NotifMinutesTest, minutes)
};

struct TestFixs {
    /// Stops watching the connection when a level ends.
    bool fixPlaneMode = false;

    REMOTE_RECORD(TestFixs, fixPlaneMode)
};

}  // namespace Gonflo
