/*
 * Holds the lifetime totals in one shared Store and writes them through to preferences. The
 * functions that report something in play pick a counter and pass it to Count, which adds to the
 * total and calls Save. Save writes the whole set as one JSON document, flushes it and raises the
 * event behind OnDataUpdated. Load reads the same document back when the Store is constructed.
 */
#include "startup/telemetry/game_global_stats.h"

#include "engine/storage/prefs.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr const char* PrefsKey = "GameGlobalStats";

using Counter = int GameGlobalStats::*;

// Load and Save both walk this table, so a field without an entry here would be neither stored nor
// read back. The strings are the stored keys: changing one leaves the total saved under the old
// key unread.
constexpr std::pair<const char*, Counter> Counters[] = {
    {"enemyKilled", &GameGlobalStats::enemyKilled},
    {"lockBroke", &GameGlobalStats::lockBroke},
    {"steelBooster", &GameGlobalStats::steelBooster},
    {"freezeBooster", &GameGlobalStats::freezeBooster},
    {"shrinkBooster", &GameGlobalStats::shrinkBooster},
    {"movesUpgraded", &GameGlobalStats::movesUpgraded},
    {"speedUpgraded", &GameGlobalStats::speedUpgraded},
    {"earningsUpgarded", &GameGlobalStats::earningsUpgarded},
    {"levelPassed", &GameGlobalStats::levelPassed},
    {"balloonExploided", &GameGlobalStats::balloonExploided},
    {"x2InfaltionBooster", &GameGlobalStats::x2InfaltionBooster},
    {"rvWatched", &GameGlobalStats::rvWatched},
    {"coinsGained", &GameGlobalStats::coinsGained},
    {"coinsSpend", &GameGlobalStats::coinsSpend},
    {"spinWheelUsed", &GameGlobalStats::spinWheelUsed},
};

GameGlobalStats Load() {
    GameGlobalStats stats;
    if (!Prefs::HasKey(PrefsKey)) return stats;
    try {
        // When Parse throws, no counter has been read yet, so the totals stay at 0 and the next
        // Save replaces the unreadable text.
        const Json stored = Json::Parse(Prefs::GetString(PrefsKey), PrefsKey);
        for (const auto& [name, counter] : Counters) stored.ReadInto(name, stats.*counter);
    } catch (const JsonError& error) {
        Log::Warning("Unreadable statistics: {}", error.what());
    }
    return stats;
}

struct Store {
    GameGlobalStats data = Load();
    Event<> updated;
};

void Save() {
    const Store& store = Use<Store>();
    Json document;
    for (const auto& [name, counter] : Counters) document.Set(name, store.data.*counter);
    Prefs::SetString(PrefsKey, document.Dump());
    Prefs::Flush();
    // Listeners run last, once the new totals have been handed to preferences and flushed.
    store.updated.Raise();
}

void Count(Counter counter, int amount = 1) {
    int& total = Use<Store>().data.*counter;
    // A plain + past the int range would be undefined behaviour, hence the saturating sum.
    total = SaturatingAdd(total, amount);
    Save();
}

}  // namespace

const GameGlobalStats& GameGlobalStats::Data() {
    return Use<Store>().data;
}

Event<>& GameGlobalStats::OnDataUpdated() {
    return Use<Store>().updated;
}

void GameGlobalStats::UseBooster(TransactionItem booster) {
    switch (booster) {
        case TransactionItem::booster_freeze: return Count(&GameGlobalStats::freezeBooster);
        case TransactionItem::booster_steel: return Count(&GameGlobalStats::steelBooster);
        case TransactionItem::booster_shrink: return Count(&GameGlobalStats::shrinkBooster);
        // Other items add nothing, yet the document is still written and listeners are still told.
        default: return Save();
    }
}

void GameGlobalStats::OnUpgradeUsed(std::string_view idUpgrade) {
    // The match is exact and case-sensitive: "speed" counts nothing and just reaches the Save
    // below.
    if (idUpgrade == "EARNINGS") return Count(&GameGlobalStats::earningsUpgarded);
    if (idUpgrade == "SPEED") return Count(&GameGlobalStats::speedUpgraded);
    if (idUpgrade == "MOVES") return Count(&GameGlobalStats::movesUpgraded);
    Save();
}

void GameGlobalStats::OnEnemyKilled() {
    Count(&GameGlobalStats::enemyKilled);
}

void GameGlobalStats::OnLockBroke() {
    Count(&GameGlobalStats::lockBroke);
}

void GameGlobalStats::OnRVWatched() {
    Count(&GameGlobalStats::rvWatched);
}

void GameGlobalStats::OnLevelPassed() {
    Count(&GameGlobalStats::levelPassed);
}

void GameGlobalStats::OnBalloonExploided() {
    Count(&GameGlobalStats::balloonExploided);
}

void GameGlobalStats::OnX2InflationUsed() {
    Count(&GameGlobalStats::x2InfaltionBooster);
}

void GameGlobalStats::OnSpinWheelUsed() {
    Count(&GameGlobalStats::spinWheelUsed);
}

void GameGlobalStats::OnCoinsGained(int amount) {
    Count(&GameGlobalStats::coinsGained, amount);
}

void GameGlobalStats::OnCoinsSpend(int amount) {
    Count(&GameGlobalStats::coinsSpend, amount);
}

}  // namespace Gonflo
