/*
 * Passes changes of upgrades and coins on as its own events, and decides when a video may pay for
 * an upgrade.
 */
#include "economy/upgrades/incremental_manager.h"

#include "economy/currency/currency_manager.h"
#include "economy/upgrades/upgrades.h"
#include "startup/config/ab_test_handler.h"

namespace Gonflo {
namespace {

constexpr int LevelsPerVideo = 3;

}  // namespace

void IncrementalManager::Awake() {
    for (IncrementalConfig& config : Upgrades::Instance().Active()) {
        // Announced before the subscription below, so this first call does not raise
        // onAnyConfigChanged.
        config.Init();
        config.onValueChanged.Subscribe(*this, [this] { onAnyConfigChanged.Raise(); });
    }
}

void IncrementalManager::Start() {
    CurrencyManager::Instance()->CoinCurrency().onValueChanged.Subscribe(*this, [this] { onMoneyChanged.Raise(); });
}

int IncrementalManager::GetMoney() {
    return CurrencyManager::Coins();
}

void IncrementalManager::UseMoney(int amount, const TransactionInfo& info) {
    CurrencyManager::Instance()->SpendCoins(amount, info);
}

bool IncrementalManager::IsRVLevel(const IncrementalConfig& config) {
    // Levels 2, 5, 8 and so on leave a remainder of 2 and are sold for a video, except the last
    // level.
    return config.CurrentLevel() % LevelsPerVideo == LevelsPerVideo - 1 && !config.IsAtLastLevel();
}

bool IncrementalManager::CanRVUpgradeWhenNoCash(const IncrementalConfig& config) const {
    return canRVUpgradeWithoutCoins && ABTestHandlerSO::Instance().rvUpgradeWhenNoCoinsTest.isEnabled &&
           !config.HasEnoughCoinsForUpgrade();
}

void IncrementalManager::ClearSave() {
    // Goes through all configs, whereas Awake takes the active ones.
    for (IncrementalConfig& config : Upgrades::Instance().incrementalConfigs) config.ClearSave();
}

}  // namespace Gonflo
