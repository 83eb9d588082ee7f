/*
 * Gathers records from the themed headers into one struct, so that their holder can own, fill and
 * pass them on as a single value. The members follow the headers in blocks and do not depend on
 * one another. Where two of them touch on the same subject, nothing here decides which one wins;
 * that is left to the code that reads them.
 */
#pragma once

#include "startup/config/records/balloon_records.h"
#include "startup/config/records/interface_records.h"
#include "startup/config/records/level_records.h"
#include "startup/config/records/mini_game_records.h"
#include "startup/config/records/progression_records.h"
#include "startup/config/records/service_records.h"

namespace Gonflo {

/// The remote records that the hub holds.
struct RemoteRecords {
    // Records are held by value, so copying the struct copies the lists inside them too, and a
    // reference to a member must not outlive the struct.
    BalloonSettings balloonSettings;
    GradientBalloon gradientBalloon;
    InflateSlower inflateSlower;
    InflateSpeedCoef inflateSpeedCoef;
    QW_Inflation inflation;
    QW_Weight weight;
    QW_BallRotation ballRotation;
    QW_BallSpeed ballSpeed;
    QW_BallSelect ballSelect;
    QW_BallText ballText;
    QW_Juiciness juiciness;
    QW_InGameModes inGameModes;
    QW_FeverMode feverMode;
    QW_BombMode bombMode;

    // GameConfig and RemoteLoopConfig are declared in the same header as this block but have no
    // member here.
    BrassfoldMasterTest brassfoldMaster;
    // Both levelStepCount above and LevelsRoomsLength here describe the rooms of a level. A 0 from
    // GetLevelsRoomsLength tells the reader that this record has no list to offer.
    QuickWinsV1 quickWinsV1;
    MovesDifficultyTest movesDifficulty;
    IncrementalMovesInTransitions incrementalMovesInTransitions;
    QW_lostMoves lostMoves;
    FixChurnLevels fixChurnLevels;
    EnemySpeedCoef enemySpeedCoef;
    EnemyExplosionTimeCoef enemyExplosionTimeCoef;
    CounterNoOverrideMaxEnemyHardLevel counterNoOverrideMaxEnemyHardLevel;
    LockValueCoef lockValueCoef;
    NoRopeSounds noRopeSounds;
    NoRopeHaptics noRopeHaptics;
    QW_Rope rope;
    // Member names do not follow the type names by one rule, as with hardLvls for QW_HardLevels or
    // gameBG for QW_GameBackground, so search by type.
    QW_HardLevels hardLvls;
    QW_PuzzleLevel puzzleLvl;
    QW_BonusLevel bonusLevel;
    TimeCounterConfig timeCounterConfig;
    TutorialSettings2 tutorialSettings;
    LevelColorTest levelColorTest;

    // Nothing in this struct rules out a frequency of 0. A RemoteRecords filled outside the hub
    // does not get the hub's correction.
    MiniGamesFrequency miniGamesFrequency;
    MiniGamesOrder miniGamesOrder;
    UseRemoteMiniGamesList useRemoteMiniGamesList;
    UnlockMiniGames unlockMiniGames;
    RvForMiniGames rvForMiniGames;
    MiniGamesCarousel miniGamesCarousel;
    MiniGamesBadgeInGame miniGamesBadgeInGame;
    MiniGamesUIButtonBack miniGamesUIButtonBack;
    MiniGamesProgressionAtEnd miniGamesProgressionAtEnd;
    MiniGamesQZFixCollision miniGamesQZFixCollision;
    QW_MiniGamesPopup miniGamesPopup;

    // Energy and lifeEnergy have separate switches, and both start from level 5 by default.
    // Nothing here stops the two from being on together.
    Energy energy;
    LifeEnergyConfig lifeEnergy;
    DailyRewardConfig dailyReward;
    BattlePassRemoteConfig battlePass;
    QW_Missions missions;
    DioramaConfig dioramaConfig;
    SkipItTest skipItTest;
    IncrementalTest incrementalTest;
    RVUpgradeWhenNoCoinsTest rvUpgradeWhenNoCoinsTest;
    TeamLeaderboardConfig teamLeaderboard;

    // Shares no field with quickWinsV1, so it adds to that record and does not replace it.
    QuickWinsV2 quickWinsV2;
    QW_UIPowerups uiPowerups;
    QW_LoadingScreen loadingScreen;
    QW_TopBorder topBorder;
    QW_GameBackground gameBG;
    PopupReviveCanBeClosed popupReviveCanBeClosed;
    VisualRework visualRework;

    // AnalyticsLogs and AutoQualitySettings, from the same header as this block, have no member
    // here.
    ShowBannerLogic showBannerLogic;
    HideBannerInGameOnly hideBannerInGameOnly;
    QW_BannerAd bannerAd;
    QW_NoAdsReward noAdsReward;
    Fps30Android60iOS fps30Android60iOS;
    NotifMinutesTest notifMinutesTest;
    TestFixs testFixs;
};

}  // namespace Gonflo
