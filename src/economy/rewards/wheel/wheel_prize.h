#pragma once

#include <span>
#include <vector>

#include "economy/rewards/spinning_wheel_reward_type.h"
#include "engine/render/image/sprite.h"
#include "startup/telemetry/transaction_info.h"

namespace Gonflo {

/// A wedge of the prize wheel.
struct WheelPrize {
    SpinningWheelRewardType type = SpinningWheelRewardType::Coin;
    int amount = 0;
    /// A weight.
    float probability = 0;
    /// Empty for the picture of its type.
    Engine::Sprite icon;
    /// Unless it is `None`, it stands in for a booster that the player has not reached.
    SpinningWheelRewardType fallbackType = SpinningWheelRewardType::None;

    /// In wheel order.
    static std::vector<WheelPrize> LoadAll();
    /// The first prize at which the running sum of the weights reaches `roll`; -1 when there is none.
    static int IndexAt(std::span<const WheelPrize> prizes, float roll);

    /// What it shows and pays at the player's level.
    SpinningWheelRewardType GetPrizeType() const;
    Engine::Sprite Icon() const;
    /// "x2" for boosters and respins, and the plain amount for coins.
    std::string TextAs(SpinningWheelRewardType shownType) const;
    void Give(const TransactionInfo& info) const;
};

}  // namespace Gonflo
