#pragma once

namespace Gonflo {

/// What a daily reward or a survival reward grants.
enum class REWARD_TYPE {
    GOLD,
    SKIN,
    INCREMENTAL_MOVES,
    INCREMENTAL_SPEED,
    INCREMENTAL_EARNINGS,
    BOOSTER_FREEZE,
    BOOSTER_STEEL,
    BOOSTER_SHRINK,
    SURVIVAL_TICKET,
};

}  // namespace Gonflo
