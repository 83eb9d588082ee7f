#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "startup/telemetry/transaction_info.h"

namespace Gonflo {

/// The player's lifetime totals, saved at every change. The field names, misspellings too, are the stored format.
struct GameGlobalStats {
    int enemyKilled = 0;
    int lockBroke = 0;
    int steelBooster = 0;
    int freezeBooster = 0;
    int shrinkBooster = 0;
    int movesUpgraded = 0;
    int speedUpgraded = 0;
    int earningsUpgarded = 0;
    int levelPassed = 0;
    int balloonExploided = 0;
    int x2InfaltionBooster = 0;
    int rvWatched = 0;
    int coinsGained = 0;
    int coinsSpend = 0;
    int spinWheelUsed = 0;

    static const GameGlobalStats& Data();
    static Engine::Event<>& OnDataUpdated();

    static void OnEnemyKilled();
    static void OnLockBroke();
    static void UseBooster(TransactionItem booster);
    static void OnRVWatched();
    static void OnLevelPassed();
    static void OnBalloonExploided();
    static void OnX2InflationUsed();
    /// `idUpgrade` is "EARNINGS", "SPEED" or "MOVES".
    static void OnUpgradeUsed(std::string_view idUpgrade);
    static void OnCoinsGained(int amount);
    static void OnCoinsSpend(int amount);
    static void OnSpinWheelUsed();
};

}  // namespace Gonflo
