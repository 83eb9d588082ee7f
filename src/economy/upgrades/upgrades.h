#pragma once

#include "economy/upgrades/incremental_config.h"
#include "framework/utility/so_singleton.h"

namespace Gonflo {

/// The upgrades of content/tables/upgrades.json: `Upgrades::Instance().Moves().CurrentLevel()`.
class Upgrades : public Framework::SOSingleton<Upgrades> {
public:
    std::vector<IncrementalConfig> incrementalConfigs;
    /// The same upgrades at other prices, for the cohort that asks for them.
    std::vector<IncrementalConfig> newIncrementalConfigs;

    Upgrades();

    /// The list that is on sale.
    std::vector<IncrementalConfig>& Active();
    /// From the list on sale. Throws for an unknown id.
    IncrementalConfig& Get(std::string_view id);

    /// Its level is the number of extra moves.
    IncrementalConfig& Moves() { return Get("MOVES"); }
    /// `Evaluate(0)` multiplies a balloon's growth.
    IncrementalConfig& Speed() { return Get("SPEED"); }
    /// Its level is the coins earned in an hour away.
    IncrementalConfig& Earnings() { return Get("EARNINGS"); }
};

}  // namespace Gonflo
