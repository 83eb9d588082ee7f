#pragma once

#include "startup/telemetry/transaction_info.h"

namespace Gonflo {

/// Counters of the level in play and of its current room, reported when either ends. Never saved.
/// The fields are spelled as the analytics properties they become.
struct GameStats {
    int rvs_used = 0;
    int ras_used = 0;
    int egps_used = 0;
    int exploded_balloons = 0;
    float time_spent = 0;
    bool hammer_rv_used = false;
    int balloons = 0;
    int moves = 0;
    int moves_boost = 0;
    int moves_revive = 0;
    int moves_used = 0;
    int moves_exploded = 0;
    int special_balls = 0;
    int booster_steel_used = 0;
    int booster_freeze_used = 0;
    int booster_shrink_used = 0;
    bool double_inflation_used = false;

    static const GameStats& Level();
    static const GameStats& Room();
    static void LevelStarted();
    static void RoomStarted();

    // Counted for the level and the room.
    static void RvUsed();
    /// A revive.
    static void EgpUsed();
    static void HammerRvUsed();
    static void ExplodeBalloon();
    static void SpendTime(float seconds);
    static void OnBalloonCreated();

    // Counted for the room alone.
    static void DoubleInflationUsed();
    static void LostMovesFromEnemy(int moves);
    static void OnInitMoves(int moves);
    static void MovesUsed(int moves);
    static void OnIncrementalMovesGet(int moves);
    static void MovesFromRevive(int moves);
    /// `carriedOver` is what the moves counter shows before the grant.
    static void AddMoveBetweenRooms(int moves, int carriedOver);
    static void AddGainedMoves(int moves);
    static void UseBooster(TransactionItem booster);
};

}  // namespace Gonflo
