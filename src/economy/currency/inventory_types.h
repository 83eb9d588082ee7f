#pragma once

#include <string_view>

#include "economy/rewards/spinning_wheel_reward_type.h"

/// The ids of the economy's inventory counters.
namespace Gonflo::InventoryTypes {

/// These two mirror the currencies that are saved under the same keys.
inline constexpr const char* Coin = "Zendral.Currency.Current";
inline constexpr const char* SkipIt = "SkipIt";
inline constexpr const char* SpinWheelTickets = "SpinWheelTickets";
/// These three are only seeded at start-up: the boosters keep their own stock.
inline constexpr const char* BoosterFreeze = "ZendralBoosterCountFREEZE";
inline constexpr const char* BoosterShrink = "ZendralBoosterCountSHRINK";
inline constexpr const char* BoosterSteel = "ZendralBoosterCountSTEEL";

enum class EInventoryType { Coin, SpinWheelTickets, BoosterFreeze, BoosterSteel, BoosterShrink, SkipIt };

/// Empty for all but coins and wheel tickets.
std::string_view GetInventoryId(EInventoryType type);
/// A prize that is no item gives its own name.
std::string_view GetInventoryIdByWheelRewardType(SpinningWheelRewardType rewardType);

}  // namespace Gonflo::InventoryTypes
