/*
 * Holds the tunable numbers of a level: enemies, moves, locks, special rooms and timers. The
 * records are mostly bare defaults, and a few accessors choose among them, either by taking the
 * Android half of a pair or by clamping an index into a list. Values are stored as given, without
 * range checks, so code that divides by them or indexes with them has to check for itself.
 */
#pragma once

#include <algorithm>

#include "startup/config/records/cohort_base.h"

namespace Gonflo {

struct GameConfig {
    float enemy_minimumBounceAngle = 15;
    // The default of 5 lies between the two bounds below, 3 and 7, but nothing in the record keeps
    // the three in that order.
    float enemy_speed = 5;
    float enemy_speed_min = 3;
    float enemy_speed_max = 7;
    float enemy_collision_timer = 0.5f;
    float enemy_lastRadius_limit = 2;
    bool skip_return_to_sagamap = false;
    /// Richer effects all over the game.
    bool add_juiciness = false;
    int moves_in_transition = 7;

    REMOTE_RECORD(GameConfig, enemy_minimumBounceAngle, enemy_speed, enemy_speed_min, enemy_speed_max,
                  enemy_collision_timer, enemy_lastRadius_limit, skip_return_to_sagamap, add_juiciness,
                  moves_in_transition)
};

/// The reworked saga map and the shorter levels.
struct BrassfoldMasterTest {
    bool isEnabled = true;
    bool isSagaRework = true;
    bool isProgressionRework = true;
    int incrementalNameType = 0;
    /// Rooms in a level.
    int levelStepCount = 4;

    REMOTE_RECORD(BrassfoldMasterTest, isEnabled, isSagaRework, isProgressionRework, incrementalNameType,
                  levelStepCount)
};

struct QuickWinsV1 {
    int shopScreenType = 0;
    bool showLevelZonesUI = false;
    float NumberOfMovesFactor = 1;
    // Empty until configured, so GetLevelsRoomsLength answers 0 by default and its caller needs
    // another source for the room count.
    std::vector<int> LevelsRoomsLength;
    int GainedMovesAfterKillingEnemy = 0;
    int UpgradeButtonsType = 0;
    int BalloonTypes = 0;

    /// The rooms of the level with that 0-based index, the last entry serving all later levels. 0 without entries.
    int GetLevelsRoomsLength(int currentLevel) const {
        // Must come before the clamp: with no entries the upper bound would be -1, below the lower
        // bound of 0, which std::clamp does not allow, and there would be no element to return.
        if (LevelsRoomsLength.empty()) return 0;
        // With entries {3, 4, 5}, index 1 gives 4, index 7 is clamped to 2 and gives 5, and a
        // negative index gives 3. The size is cast to int so that the subtraction and the clamp
        // stay in signed numbers.
        return LevelsRoomsLength[std::clamp(currentLevel, 0, int(LevelsRoomsLength.size()) - 1)];
    }

    REMOTE_RECORD(QuickWinsV1, shopScreenType, showLevelZonesUI, NumberOfMovesFactor, LevelsRoomsLength,
                  GainedMovesAfterKillingEnemy, UpgradeButtonsType, BalloonTypes)
};

/// Each value has a twin for the choke points, the levels that are meant to be tight.
struct MovesDifficultyTest {
    bool isEnabled = true;
    bool isChokePointMode = true;
    int firstChokePoint = 10;
    int chokePointDelay = 15;
    // In this pair and the three below, the usual value and its choke twin start out equal, for
    // example 0.7 and 0.7. Choke point mode is on by default, yet picking either twin gives the
    // same number until one of them is changed.
    float movesOnLevelFactor = 0.7f;
    float movesOnLevelFactorChoke = 0.7f;
    float movesInTransitionFactor = 0.5f;
    float movesInTransitionFactorChoke = 0.5f;
    int movesOnRevive = 5;
    int movesOnReviveChoke = 5;
    int moveLostOnHit = 3;
    int moveLostOnHitChoke = 3;

    REMOTE_RECORD(MovesDifficultyTest, isEnabled, isChokePointMode, firstChokePoint, chokePointDelay,
                  movesOnLevelFactor, movesOnLevelFactorChoke, movesInTransitionFactor, movesInTransitionFactorChoke,
                  movesOnRevive, movesOnReviveChoke, moveLostOnHit, moveLostOnHitChoke)
};

struct IncrementalMovesInTransitions : CohortBase<false, false> {
    REMOTE_RECORD(IncrementalMovesInTransitions, ActivatedOnIos, ActivatedOnAndroid)
};

struct QW_lostMoves {
    // Starts at the same 3 as moveLostOnHit in MovesDifficultyTest, but the two are separate
    // values: changing one leaves the other as it was.
    int lostMovesByEnemy = 3;

    REMOTE_RECORD(QW_lostMoves, lostMovesByEnemy)
};

struct FixChurnLevels {
    std::vector<int> levelIndexes_IOS = {101, 105};
    std::vector<int> levelIndexes_ANDROID = {101, 105};

    // Returns a copy, so a caller may keep or alter the list without touching the record. The iOS
    // list plays no part in the answer.
    std::vector<int> LevelIndexes() const { return levelIndexes_ANDROID; }

    REMOTE_RECORD(FixChurnLevels, levelIndexes_IOS, levelIndexes_ANDROID)
};

struct RemoteLoopConfig {
    float levelLoopRatio = 1;

    REMOTE_RECORD(RemoteLoopConfig, levelLoopRatio)
};

struct EnemySpeedCoef {
    float enemySpeedCoefIos = 1;
    float enemySpeedCoefAndroid = 1;
    float loopMultiplier = 0;
    float maxEnemySpeed = 1.2f;

    // Gives the bare Android coefficient. Neither loopMultiplier nor the cap in maxEnemySpeed is
    // applied here, so a caller that wants them has to work them in itself.
    float Speed() const { return enemySpeedCoefAndroid; }

    REMOTE_RECORD(EnemySpeedCoef, enemySpeedCoefIos, enemySpeedCoefAndroid, loopMultiplier, maxEnemySpeed)
};

struct EnemyExplosionTimeCoef {
    float enemyExplosionTimeCoefIos = 1;
    float enemyExplosionTimeCoefAndroid = 1;

    float Coef() const { return enemyExplosionTimeCoefAndroid; }

    REMOTE_RECORD(EnemyExplosionTimeCoef, enemyExplosionTimeCoefIos, enemyExplosionTimeCoefAndroid)
};

/// Keeps the usual enemy cap on hard levels, whatever the A/B list says.
struct CounterNoOverrideMaxEnemyHardLevel : CohortBase<false, false> {
    REMOTE_RECORD(CounterNoOverrideMaxEnemyHardLevel, ActivatedOnIos, ActivatedOnAndroid)
};

struct LockValueCoef {
    float lockValueCoefIos = 1;
    float lockValueCoefAndroid = 1;

    // Despite the name, the coefficient comes back as stored and is not scaled to a hundred: the
    // default is 1, not 100.
    float Percent() const { return lockValueCoefAndroid; }

    REMOTE_RECORD(LockValueCoef, lockValueCoefIos, lockValueCoefAndroid)
};

/// Despite the name, on means that the locks tick.
struct NoRopeSounds : CohortBase<false, true> {
    // Off for iOS and on for Android by default, so ACTIVATED() is true until the Android flag is
    // changed.
    REMOTE_RECORD(NoRopeSounds, ActivatedOnIos, ActivatedOnAndroid)
};

/// Despite the name, on means that the locks vibrate.
struct NoRopeHaptics : CohortBase<false, true> {
    REMOTE_RECORD(NoRopeHaptics, ActivatedOnIos, ActivatedOnAndroid)
};

struct QW_Rope {
    float RopeMassFactor = 1;

    REMOTE_RECORD(QW_Rope, RopeMassFactor)
};

struct QW_HardLevels {
    float hardRopeValueFactor = 1.8f;
    bool disableEnemiesOnPuzzleRooms = false;

    REMOTE_RECORD(QW_HardLevels, hardRopeValueFactor, disableEnemiesOnPuzzleRooms)
};

struct QW_PuzzleLevel {
    /// Room numbers, from 1.
    std::vector<int> puzzleLevelRooms = {6};
    int startFromLevel = 2;

    REMOTE_RECORD(QW_PuzzleLevel, puzzleLevelRooms, startFromLevel)
};

struct QW_BonusLevel {
    bool Active = false;
    int StartLvl = 3;
    int FreqLvl = 2;

    REMOTE_RECORD(QW_BonusLevel, Active, StartLvl, FreqLvl)
};

/// Timed levels. Times are in seconds.
struct TimeCounterConfig {
    bool isEnabled = false;
    float additionalTime = 30;
    bool useCoinsForTime = false;
    bool useVideoIfCannotAfford = false;
    int coinsPrice = 900;
    bool turnOffMoves = false;
    bool hitConsumeTimes = false;
    float timeConsumeFromHit = 5;

    REMOTE_RECORD(TimeCounterConfig, isEnabled, additionalTime, useCoinsForTime, useVideoIfCannotAfford, coinsPrice,
                  turnOffMoves, hitConsumeTimes, timeConsumeFromHit)
};

struct TutorialSettings2 {
    bool UseAnimatedTutorials = false;
    bool UseTapAndHold = false;

    REMOTE_RECORD(TutorialSettings2, UseAnimatedTutorials, UseTapAndHold)
};

struct LevelColorTest {
    bool isEnabled = false;

    REMOTE_RECORD(LevelColorTest, isEnabled)
};

}  // namespace Gonflo
