/*
 * Builds two parallel lists from the upgrade table, alike but for their prices, and chooses
 * between them at each lookup. A switch of the test's flags therefore takes effect at the next
 * call.
 */
#include "economy/upgrades/upgrades.h"

#include "engine/core/json.h"
#include "engine/storage/resources.h"
#include "startup/config/ab_test_handler.h"

using namespace Engine;

namespace Gonflo {

Upgrades::Upgrades() {
    const Json table = Resources::LoadJson("tables/upgrades.json");
    for (const Json& entry : table.Items()) {
        IncrementalConfig config = IncrementalConfig::FromJson(entry);
        incrementalConfigs.push_back(config);
        // The first list already holds its own copy, so new prices here leave it untouched. An
        // entry without newPrices throws.
        config.prices = entry["newPrices"].As<std::vector<int>>();
        newIncrementalConfigs.push_back(config);
    }
}

std::vector<IncrementalConfig>& Upgrades::Active() {
    const IncrementalTest& test = ABTestHandlerSO::Instance().incrementalTest;
    return test.isEnabled && test.useNewConfigs ? newIncrementalConfigs : incrementalConfigs;
}

IncrementalConfig& Upgrades::Get(std::string_view id) {
    for (IncrementalConfig& config : Active())
        if (config.id == id) return config;
    throw std::out_of_range("No such upgrade: " + std::string(id));
}

}  // namespace Gonflo
