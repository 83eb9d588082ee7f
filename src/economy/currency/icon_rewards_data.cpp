/*
 * Maps held items and wheel prizes to their pictures. A prize is first turned into an item type
 * and then looked up like any other, so a jackpot becomes Coin and gets the coin picture.
 */
#include "economy/currency/icon_rewards_data.h"

using namespace Engine;

namespace Gonflo::IconRewardsData {

using InventoryTypes::EInventoryType;

Sprite GetIconByType(EInventoryType type) {
    switch (type) {
        case EInventoryType::Coin: return Sprite("icons/coin");
        case EInventoryType::SpinWheelTickets: return Sprite("icons/wheel");
        case EInventoryType::BoosterFreeze: return Sprite("icons/freeze");
        case EInventoryType::BoosterSteel: return Sprite("icons/steel");
        case EInventoryType::BoosterShrink: return Sprite("icons/shrink");
        case EInventoryType::SkipIt: return Sprite("icons/ticket");
    }
    // Reached only by a value outside the enum. The empty sprite counts as false, which the coin
    // animations take as a request for a plain coin.
    return {};
}

EInventoryType GetInventoryType(SpinningWheelRewardType type) {
    switch (type) {
        case SpinningWheelRewardType::BoosterFreeze: return EInventoryType::BoosterFreeze;
        case SpinningWheelRewardType::BoosterSteel: return EInventoryType::BoosterSteel;
        case SpinningWheelRewardType::BoosterShrink: return EInventoryType::BoosterShrink;
        // Jackpot, Respin and None end here along with Coin, as does any prize type added later
        // without a case of its own.
        default: return EInventoryType::Coin;
    }
}

Sprite GetIconBySpinningWheelRewardType(SpinningWheelRewardType type) {
    return GetIconByType(GetInventoryType(type));
}

}  // namespace Gonflo::IconRewardsData
