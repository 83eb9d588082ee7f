#pragma once

namespace Gonflo {

/// What a wedge of the prize wheel pays.
enum class SpinningWheelRewardType { Coin, BoosterFreeze, BoosterSteel, BoosterShrink, Jackpot, Respin, None };

}  // namespace Gonflo
