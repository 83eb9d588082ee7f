/*
 * Plain records of balloon tuning, each with defaults that hold until ABTestHandlerSO replaces the
 * whole record with the publisher's. REMOTE_RECORD names the fields that belong to a record, so a
 * new field has to be added there as well as declared. Nothing here checks ranges, so code that
 * reads a value must cope with any size or sign.
 */
#pragma once

#include "startup/config/records/cohort_base.h"

namespace Gonflo {

struct BalloonSettings {
    float MaxInflationSize = 6.9f;
    bool IsBalloonAbilitiesActive = false;
    float OnFireTimer = 2;
    int EnemiesToKillWithFire = 1;

    REMOTE_RECORD(BalloonSettings, MaxInflationSize, IsBalloonAbilitiesActive, OnFireTimer, EnemiesToKillWithFire)
};

struct GradientBalloon {
    bool GradientBalloon_IOS = true;
    bool GradientBalloon_ANDROID = true;

    // The Android flag alone decides. The iOS flag is part of the record but has no effect on this
    // answer.
    bool GRADIENT_BALLOON() const { return GradientBalloon_ANDROID; }

    REMOTE_RECORD(GradientBalloon, GradientBalloon_IOS, GradientBalloon_ANDROID)
};

// Declares no fields of its own: both flags listed below are inherited from the base.
struct InflateSlower : CohortBase<false, true> {
    REMOTE_RECORD(InflateSlower, ActivatedOnIos, ActivatedOnAndroid)
};

struct InflateSpeedCoef {
    float InflateSpeedCoefIos = 1;
    float InflateSpeedCoefAndroid = 0.9f;

    // Returns the Android coefficient, so the default answer is 0.9 and not the 1 of the iOS
    // field.
    float COEF() const { return InflateSpeedCoefAndroid; }

    REMOTE_RECORD(InflateSpeedCoef, InflateSpeedCoefIos, InflateSpeedCoefAndroid)
};

struct QW_Inflation {
    float inflationSpeedFactor = 1;

    REMOTE_RECORD(QW_Inflation, inflationSpeedFactor)
};

/// Scales the value of every balloon.
struct QW_Weight {
    // At 1, values stay as they are.
    float weightFactor = 1;

    REMOTE_RECORD(QW_Weight, weightFactor)
};

struct QW_BallRotation {
    bool RotatingBall = false;
    bool BallValueLookAtCamera = false;

    REMOTE_RECORD(QW_BallRotation, RotatingBall, BallValueLookAtCamera)
};

struct QW_BallSpeed {
    float BalloonGravityFactor = 1;
    float BalloonInitialVelocity = 0;

    REMOTE_RECORD(QW_BallSpeed, BalloonGravityFactor, BalloonInitialVelocity)
};

struct QW_BallSelect {
    // An alpha, so 0 is invisible and 1 opaque; the default leaves a quarter of the opacity.
    float deselectTextAlpha = 0.25f;
    /// Not checked against the list of outline colours.
    int selectOutlineType = 0;

    REMOTE_RECORD(QW_BallSelect, deselectTextAlpha, selectOutlineType)
};

struct QW_BallText {
    bool FingerArea = false;

    REMOTE_RECORD(QW_BallText, FingerArea)
};

// Separate from the switch that IsJuicy reads, which is add_juiciness in GameConfig: setting one
// does not set the other.
struct QW_Juiciness {
    bool add_juiciness2 = false;

    REMOTE_RECORD(QW_Juiciness, add_juiciness2)
};

/// What the fever and bomb modes share.
struct QW_InGameModes {
    float SpeedUp = 0.85f;
    // Carries its own minus sign, unlike SpeedUp. Code that subtracts it would turn the fall into
    // a rise.
    float SpeedDown = -0.25f;
    float nextSpeedUpFactor = 2;
    bool AutoTrigger = false;
    int freqRoomTrigger = 8;
    bool pauseOnTransition = false;
    bool stopAdWhileRunning = false;

    REMOTE_RECORD(QW_InGameModes, SpeedUp, SpeedDown, nextSpeedUpFactor, AutoTrigger, freqRoomTrigger,
                  pauseOnTransition, stopAdWhileRunning)
};

// Off unless the configuration enables it. The settings shared with the bomb mode are in
// QW_InGameModes, so changing those affects both.
struct QW_FeverMode {
    bool Enabled = false;
    bool feverModeReworked = false;
    int startLvl = 3;
    float bubbleRadius = 1;
    float bubbleValueFactor = 3;
    int bubbleMoveDecreaseEach = 10;
    float bubbleInitialVelocity = 20;
    float deltaShot = 0.25f;
    float time = 10;
    // The two ends arrive as separate numbers, and nothing here keeps the minimum below the
    // maximum.
    float triggerSizeRangeMin = 40;
    float triggerSizeRangeMax = 200;
    bool blendMaterial = false;

    REMOTE_RECORD(QW_FeverMode, Enabled, feverModeReworked, startLvl, bubbleRadius, bubbleValueFactor,
                  bubbleMoveDecreaseEach, bubbleInitialVelocity, deltaShot, time, triggerSizeRangeMin,
                  triggerSizeRangeMax, blendMaterial)
};

// Has its own switch and start level, so it can be on while the fever mode is off, or the other
// way round.
struct QW_BombMode {
    bool Enabled = false;
    int startLvl = 3;
    int bombsCount = 10;
    float bombRadius = 3;
    float bombValueFactor = 4;
    float bombInitialVelocity = 10;
    int shotCount = 2;
    // By default this range, 20 to 40, ends where that of the fever mode, 40 to 200, begins. The
    // two are set independently, so a change to either can make them overlap or leave a gap.
    float triggerSizeRangeMin = 20;
    float triggerSizeRangeMax = 40;
    bool blendMaterial = false;

    REMOTE_RECORD(QW_BombMode, Enabled, startLvl, bombsCount, bombRadius, bombValueFactor, bombInitialVelocity,
                  shotCount, triggerSizeRangeMin, triggerSizeRangeMax, blendMaterial)
};

}  // namespace Gonflo
