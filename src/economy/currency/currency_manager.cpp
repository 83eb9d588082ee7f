/*
 * Changes each currency together with its mirror in the inventory, then flushes the preferences so
 * that the change is on its way to storage before the call returns. Coins can also be paid in two
 * steps: SaveCoins stores them silently, and ShowCoins later pushes the inventory commit and
 * raises the events. The inventory manager has to be injected before any of this is called.
 */
#include "economy/currency/currency_manager.h"

#include "economy/currency/icon_rewards_data.h"
#include "engine/storage/prefs.h"
#include "framework/injection/di_container.h"
#include "framework/inventory/inventory_manager.h"

using namespace Engine;

namespace Gonflo {

using InventoryTypes::EInventoryType;

CurrencyManager::CurrencyManager()
    : coins(InventoryTypes::Coin, TransactionItem::coins, ItemType::soft_currency,
            IconRewardsData::GetIconByType(EInventoryType::Coin)),
      skipIts(InventoryTypes::SkipIt, TransactionItem::skipIt, ItemType::hard_currency,
              IconRewardsData::GetIconByType(EInventoryType::SkipIt)) {}

void CurrencyManager::Inject(Framework::Injector& in) {
    in(inventoryManager);
}

void CurrencyManager::Awake() {
    // A second instance removes itself, so the balances keep a single owner.
    if (Instance() != this) object.Destroy();
}

void CurrencyManager::Add(Currency& currency, int amount, const TransactionInfo& info) {
    // The mirror goes first because the currency raises its events inside Add, and listeners
    // should find both amounts changed.
    inventoryManager->AddAndSync(currency.Key(), amount);
    currency.Add(amount, info);
    Prefs::Flush();
}

CurrencyManager::HeldCoins CurrencyManager::SaveCoins(int amount) {
    HeldCoins held{amount, inventoryManager->Commit(coins.Key(), amount)};
    coins.Store(amount);
    Prefs::Flush();
    return held;
}

void CurrencyManager::ShowCoins(HeldCoins& held, const TransactionInfo& info) {
    // Emptying the amount as it is read makes a second call with the same coins return at the next
    // line, so they cannot be announced or reported twice.
    const int amount = std::exchange(held.amount, 0);
    if (amount == 0) return;
    inventoryManager->Push(std::exchange(held.commit, std::nullopt));
    coins.Announce(amount, info);
}

void CurrencyManager::Spend(Currency& currency, int amount, const TransactionInfo& info) {
    inventoryManager->AddAndSync(currency.Key(), -amount);
    currency.Spent(amount, info);
    Prefs::Flush();
}

}  // namespace Gonflo
