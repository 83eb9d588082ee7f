/*
 * Reads an upgrade from JSON and works out its level, price and effect. The level is read from the
 * preferences on each call and not cached, so cost, value and limits follow as soon as Upgrade has
 * stored a new one. Prices come from the configured list or, in a test, from a formula.
 */
#include "economy/upgrades/incremental_config.h"

#include "economy/reward_haptic.h"
#include "economy/upgrades/incremental_manager.h"
#include "engine/core/json.h"
#include "engine/storage/prefs.h"
#include "startup/config/ab_test_handler.h"
#include "startup/telemetry/game_global_stats.h"
#include "startup/telemetry/qz_analytics.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr int MaxLevelWithFormula = 200;

bool UsePriceFormula() {
    const IncrementalTest& test = ABTestHandlerSO::Instance().incrementalTest;
    return test.isEnabled && test.usePriceFormula;
}

}  // namespace

IncrementalConfig IncrementalConfig::FromJson(const Json& entry) {
    entry.AllowOnly({"id", "text", "textV1", "desc", "icon", "sound", "prices", "newPrices", "costMultiplier",
                     "minValue", "percentPerLevel", "highlightLevel"});
    IncrementalConfig config;
    config.id = entry["id"].As<std::string>();
    config.text = entry["text"].As<std::string>();
    config.textV1 = entry["textV1"].As<std::string>();
    config.desc = entry["desc"].As<std::string>();
    config.icon = Sprite(entry["icon"].As<std::string>());
    config.sound = entry["sound"].As<std::string>();
    config.prices = entry["prices"].As<std::vector<int>>();
    config.costMultiplier = entry["costMultiplier"].As<float>();
    config.minValue = entry["minValue"].As<float>();
    config.percentPerLevel = entry["percentPerLevel"].As<float>();
    config.levelIndexRequiredToDisplay = entry["highlightLevel"].As<int>();
    return config;
}

int IncrementalConfig::CurrentLevel() const {
    // A saved level outside 0 to 200 is pulled back into that range, whichever way prices are
    // made.
    return Clamp(Prefs::GetInt(LevelKey()), 0, MaxLevelWithFormula);
}

int IncrementalConfig::MaxLevel() const {
    // Five prices give 6, so the last level is 5 and the purchases at levels 0 to 4 use entries 0
    // to 4.
    return UsePriceFormula() ? MaxLevelWithFormula : int(prices.size()) + 1;
}

int IncrementalConfig::UpgradeCost() const {
    // Also keeps the index below within the list, which has no entry for the last level.
    if (IsAtLastLevel()) return 0;
    if (!UsePriceFormula()) return prices[CurrentLevel()];
    const IncrementalTest& test = ABTestHandlerSO::Instance().incrementalTest;
    // Level 1 costs the base: with a base of 100, a multiplier of 2 and no addition, levels 0, 1
    // and 2 cost 50, 100 and 200.
    const float growth = std::pow(costMultiplier, float(CurrentLevel() - 1));
    return std::max(TruncateToInt(test.additionalUpgradeCost + growth * float(test.baseUpgradeCost)), 0);
}

bool IncrementalConfig::HasEnoughCoinsForUpgrade() const {
    return IncrementalManager::GetMoney() >= UpgradeCost();
}

float IncrementalConfig::Evaluate(int levelOffset) const {
    // A share of a zero minimum would stay zero, so percentPerLevel then counts as a plain amount.
    // At level 3, a minimum of 20 with 0.1 gives 26, and a minimum of 0 with 1 gives 3.
    const float base = minValue == 0 ? 1 : minValue;
    return minValue + percentPerLevel * base * float(CurrentLevel() + levelOffset);
}

const std::string& IncrementalConfig::GetName() const {
    const BrassfoldMasterTest& test = ABTestHandlerSO::Instance().brassfoldMaster;
    return test.isEnabled && test.incrementalNameType == 1 ? textV1 : text;
}

void IncrementalConfig::Upgrade() {
    if (IsAtLastLevel()) return;
    PlayRewardHaptic();
    // Stored before the events, whose listeners read the level back from the preferences.
    Prefs::SetInt(LevelKey(), CurrentLevel() + 1);
    // What paid for it is already off the saved balance.
    Prefs::Flush();
    onValueChanged.Raise();
    onLevelUp.Raise();
    QZAnalytics::TrackCustomEvent("IncrementalUp_" + id, Json::Object({{"level", CurrentLevel()}}), "custom");
    GameGlobalStats::OnUpgradeUsed(id);
}

void IncrementalConfig::ClearSave() {
    Prefs::DeleteKey(LevelKey());
}

}  // namespace Gonflo
