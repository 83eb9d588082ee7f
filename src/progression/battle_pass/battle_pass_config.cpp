/*
 * Reads the reward track from its JSON table in the order of the entries, which matters because an
 * entry's index in `rewards` serves as its level everywhere else.
 */
#include "progression/battle_pass/battle_pass_config.h"

#include "engine/core/json.h"
#include "engine/storage/resources.h"

using namespace Engine;

namespace Gonflo {

BattlePassConfig BattlePassConfig::Load() {
    const Json track = Resources::LoadJson("tables/battle_pass.json");
    BattlePassConfig config;
    for (const Json& entry : track.Items()) {
        entry.AllowOnly({"experience", "free", "premium"});
        config.rewards.push_back({entry["experience"].As<int>(), RewardData::FromJson(entry["free"]),
                                  RewardData::FromJson(entry["premium"])});
    }
    return config;
}

}  // namespace Gonflo
