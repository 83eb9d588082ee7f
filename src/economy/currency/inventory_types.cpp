/*
 * Turns item types and wheel prizes into the string ids of inventory counters. The results are
 * views of constants and literals, which last for the whole run, so callers may keep them.
 */
#include "economy/currency/inventory_types.h"

namespace Gonflo::InventoryTypes {

std::string_view GetInventoryId(EInventoryType type) {
    switch (type) {
        case EInventoryType::Coin: return Coin;
        case EInventoryType::SpinWheelTickets: return SpinWheelTickets;
        default: return "";
    }
}

std::string_view GetInventoryIdByWheelRewardType(SpinningWheelRewardType rewardType) {
    switch (rewardType) {
        case SpinningWheelRewardType::Coin:
        // A jackpot is paid in coins, so it shares their counter.
        case SpinningWheelRewardType::Jackpot: return Coin;
        case SpinningWheelRewardType::BoosterFreeze: return BoosterFreeze;
        case SpinningWheelRewardType::BoosterSteel: return BoosterSteel;
        case SpinningWheelRewardType::BoosterShrink: return BoosterShrink;
        case SpinningWheelRewardType::Respin: return "Respin";
        case SpinningWheelRewardType::None: break;
    }
    // Reached by None and by values outside the enum; no counter has this id.
    return "None";
}

}  // namespace Gonflo::InventoryTypes
