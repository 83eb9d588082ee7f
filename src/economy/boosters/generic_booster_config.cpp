/*
 * Keeps a booster's stock and tutorial flag in Prefs, and runs the steps that every use shares.
 * Init loads the stock on first need, and Count and SetCount both call it. Add and Use change the
 * stock through SetCount, which saves it and tells the listeners; Use then logs the spend and
 * hands over to the subclass's DoUseEffect.
 */
#include "economy/boosters/generic_booster_config.h"

#include "economy/reward_haptic.h"
#include "engine/core/json.h"
#include "engine/storage/prefs.h"
#include "engine/storage/resources.h"
#include "gameplay/flow/score/current_level.h"
#include "publisher/publisher.h"
#include "startup/config/ab_test_handler.h"
#include "startup/telemetry/game_global_stats.h"
#include "startup/telemetry/game_stats.h"
#include "startup/telemetry/game_tracking.h"
#include "startup/telemetry/qz_analytics.h"

using namespace Engine;

namespace Gonflo {

GenericBoosterConfig::GenericBoosterConfig(std::string boosterId, TransactionItem transactionItem)
    : id(std::move(boosterId)), transactionItem(transactionItem) {
    const Json table = Resources::LoadJson("tables/boosters.json");
    // Looks up by the member, as the constructor's parameter has been moved from.
    const Json& entry = table[id];
    entry.AllowOnly({"text", "desc", "tutorialHeader", "tutorialDescription", "icon", "price", "fromLevel"});
    text = entry["text"].As<std::string>();
    icon = Sprite(entry["icon"].As<std::string>());
    entry.ReadInto("desc", desc);
    entry.ReadInto("tutorialHeader", tutorialHeader);
    entry.ReadInto("tutorialDescription", tuturialDescription);
    entry.ReadInto("price", price);
    entry.ReadInto("fromLevel", levelIndexRequiredToDisplay);
}

void GenericBoosterConfig::Init() {
    // Once loaded, the count in memory is what counts, and Prefs is not read again.
    if (count) return;
    count = Prefs::GetInt(CountKey(), InitialCount);
    // A missing key means a first launch: the fallback of 3 is then saved and logged as seeding.
    // Later launches find the key and stop here, so the seed is logged once.
    if (Prefs::HasKey(CountKey())) return;
    Prefs::SetInt(CountKey(), InitialCount);
    GameTracking::OnItemTransaction({TransactionPlacement::seeding}, transactionItem, ItemType::consumable,
                                    TransactionType::In, InitialCount, InitialCount);
}

int GenericBoosterConfig::Count() {
    Init();
    return *count;
}

void GenericBoosterConfig::SetCount(int newCount) {
    Init();
    count = newCount;
    Prefs::SetInt(CountKey(), newCount);
    Prefs::Flush();
    // Raised last, so that a listener that asks for Count gets the new value.
    onCountChanged.Raise();
}

void GenericBoosterConfig::Add(int amount, const TransactionInfo& info) {
    SetCount(SaturatingAdd(Count(), amount));
    GameTracking::OnItemTransaction(info, transactionItem, ItemType::consumable, TransactionType::In, amount, Count());
}

// Checks neither CanUse nor inUse; that is up to the caller. From a stock of 3 it saves 2, logs
// one out with a balance of 2, then fires the effect.
void GenericBoosterConfig::Use(const TransactionInfo& info) {
    const bool inStock = Count() > 0;
    QZAnalytics::TrackCustomEvent(
        "UseBooster", Json::Object({{"type", id}, {"level", CurrentLevel::Get()}, {"IsRV", inStock}}), "custom");
    if (inStock) SetCount(Count() - 1);
    GameTracking::OnItemTransaction(info, transactionItem, ItemType::consumable, TransactionType::Out, 1, Count());
    GameStats::UseBooster(transactionItem);
    GameGlobalStats::UseBooster(transactionItem);
    PlayRewardHaptic();
    DoUseEffect();
}

bool GenericBoosterConfig::CanUse() {
    return Count() > 0 || Publisher::Instance().IsRewardedVideoAvailable();
}

bool GenericBoosterConfig::Available() const {
    return ReachedDisplayLevel() || ABTestHandlerSO::Instance().NEW_TUTORIALS;
}

bool GenericBoosterConfig::ReachedDisplayLevel() const {
    return CurrentLevel::Get() >= levelIndexRequiredToDisplay;
}

bool GenericBoosterConfig::HasShownTuto() const {
    return Prefs::GetInt(TutoKey()) == 1;
}

void GenericBoosterConfig::SetHasShownTuto(bool shown) {
    Prefs::SetInt(TutoKey(), shown);
    // Raised on every call, even if the flag was already set, so each true can start the older
    // introduction again.
    onTutorialShown.Raise(shown);
}

// The count's key is written back as 3 rather than deleted, so Init does not seed or log again.
// Dropping the tutorial's key raises no onTutorialShown.
void GenericBoosterConfig::ClearSave() {
    Prefs::DeleteKey(TutoKey());
    // Through the kept count too, or the next use writes the old stock back.
    SetCount(InitialCount);
}

}  // namespace Gonflo
