#pragma once

#include <optional>

#include "economy/currency/currency.h"
#include "framework/injection/injectable.h"
#include "framework/inventory/inventory_manager.h"
#include "framework/utility/singleton_mb.h"

namespace Gonflo {

/// The only way coins and skip tickets change. It lasts for the run. A spend is never refused: check the balance first.
class CurrencyManager : public Framework::SingletonMB<CurrencyManager>, public Framework::Injectable {
public:
    CurrencyManager();

    /// The coin balance.
    static int Coins() { return Instance()->coins.Value(); }

    Currency& CoinCurrency() { return coins; }
    Currency& SkipItCurrency() { return skipIts; }

    void AddCoins(int amount, const TransactionInfo& info) { Add(coins, amount, info); }

    /// Coins saved now and shown later, for a payment that is saved with something else before its coins fly home.
    struct HeldCoins {
        int amount = 0;
        std::optional<Framework::InventoryCommit> commit;
    };
    HeldCoins SaveCoins(int amount);
    /// Shows and reports them, once.
    void ShowCoins(HeldCoins& held, const TransactionInfo& info);
    void SpendCoins(int amount, const TransactionInfo& info) { Spend(coins, amount, info); }
    void AddSkipIt(int amount, const TransactionInfo& info) { Add(skipIts, amount, info); }
    void SpendSkipIt(int amount, const TransactionInfo& info) { Spend(skipIts, amount, info); }

    void Inject(Framework::Injector& in) override;

private:
    void Awake() override;
    void Add(Currency& currency, int amount, const TransactionInfo& info);
    void Spend(Currency& currency, int amount, const TransactionInfo& info);

    Framework::InventoryManager* inventoryManager = nullptr;
    Currency coins;
    Currency skipIts;
};

}  // namespace Gonflo
