#pragma once

#include "economy/currency/inventory_types.h"
#include "engine/render/image/sprite.h"

/// The picture of each thing that the player can hold.
namespace Gonflo::IconRewardsData {

Engine::Sprite GetIconByType(InventoryTypes::EInventoryType type);
/// Every prize but a booster counts as coins.
InventoryTypes::EInventoryType GetInventoryType(SpinningWheelRewardType type);
Engine::Sprite GetIconBySpinningWheelRewardType(SpinningWheelRewardType type);

}  // namespace Gonflo::IconRewardsData
