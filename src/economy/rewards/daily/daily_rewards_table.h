/*
 * Asks for the daily rewards table at each call, checks its top-level keys against the four known
 * sections and returns the one named.
 */
#pragma once

#include "engine/core/json.h"
#include "engine/storage/resources.h"

namespace Gonflo {

/// One section of content/tables/daily_rewards.json.
inline Engine::Json DailyRewardsTable(std::string_view section) {
    const Engine::Json table = Engine::Resources::LoadJson("tables/daily_rewards.json");
    table.AllowOnly({"chest", "luckyWheel", "prizeWheel", "calendar"});
    return table[section];
}

}  // namespace Gonflo
