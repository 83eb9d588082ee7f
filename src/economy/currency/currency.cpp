/*
 * Keeps one balance in the saved preferences and tells the game and the telemetry about each gain
 * and spend. There is no cached copy: every read goes to the preferences, so a listener that reads
 * the balance gets what was last stored. Nothing here flushes the preferences; CurrencyManager
 * does that after its changes.
 */
#include "economy/currency/currency.h"

#include "engine/storage/prefs.h"
#include "startup/telemetry/game_global_stats.h"
#include "startup/telemetry/game_tracking.h"

using namespace Engine;

namespace Gonflo {

Currency::Currency(std::string currencyKey, TransactionItem transactionItem, ItemType itemType, Sprite icon)
    : currencyKey(std::move(currencyKey)),
      transactionItem(transactionItem),
      itemType(itemType),
      icon(std::move(icon)) {}

int Currency::Value() const {
    return Prefs::GetInt(currencyKey);
}

void Currency::SetValue(int value) {
    Prefs::SetInt(currencyKey, value);
}

void Currency::ResetCurrency() {
    Prefs::DeleteKey(currencyKey);
}

void Currency::Add(int amount, const TransactionInfo& info) {
    Store(amount);
    Announce(amount, info);
}

void Currency::Store(int amount) {
    // Saturating, so a gain on a nearly full balance stops at the integer limit instead of
    // wrapping round.
    SetValue(SaturatingAdd(Value(), amount));
}

// Call it after Store, since the balance in the report is read here and not passed in.
void Currency::Announce(int amount, const TransactionInfo& info) {
    onAdd.Raise();
    onValueChanged.Raise();
    GameTracking::OnItemTransaction(info, transactionItem, itemType, TransactionType::In, amount, Value());
    if (transactionItem == TransactionItem::coins) GameGlobalStats::OnCoinsGained(amount);
}

void Currency::Spent(int amount, const TransactionInfo& info) {
    // Cut before anything is stored, so the telemetry gets what was really taken: spending 50 from
    // a balance of 30 stores 0 and reports 30.
    amount = std::min(amount, Value());
    SetValue(Value() - amount);
    onSpend.Raise();
    onValueChanged.Raise();
    GameTracking::OnItemTransaction(info, transactionItem, itemType, TransactionType::Out, amount, Value());
    if (transactionItem == TransactionItem::coins) GameGlobalStats::OnCoinsSpend(amount);
}

}  // namespace Gonflo
