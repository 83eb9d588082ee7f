#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/render/image/sprite.h"
#include "publisher/analytics.h"
#include "startup/telemetry/transaction_info.h"

namespace Gonflo {

/// A balance that lives in the saved preferences. Change it through `CurrencyManager`, which also moves its mirror.
class Currency {
public:
    Engine::Event<> onAdd;
    Engine::Event<> onSpend;
    /// After either of the two above.
    Engine::Event<> onValueChanged;

    Currency(std::string currencyKey, TransactionItem transactionItem, ItemType itemType, Engine::Sprite icon);

    const std::string& Key() const { return currencyKey; }
    const Engine::Sprite& Icon() const { return icon; }

    int Value() const;
    /// These two raise nothing and report nothing.
    void SetValue(int value);
    void ResetCurrency();

    /// A negative amount is taken as it is, even below zero.
    void Add(int amount, const TransactionInfo& info);
    /// `Add` in two steps: what is saved at once, and what is shown and reported once the coins have flown home.
    void Store(int amount);
    void Announce(int amount, const TransactionInfo& info);
    /// Takes the whole balance when that is less than `amount`.
    void Spent(int amount, const TransactionInfo& info);

private:
    std::string currencyKey;
    TransactionItem transactionItem;
    ItemType itemType;
    Engine::Sprite icon;
};

}  // namespace Gonflo
