#pragma once

#include <functional>

#include "engine/render/image/sprite.h"

namespace Engine {
class Json;
}

namespace Gonflo {

class GenericBoosterConfig;

/// A count of coins, skip tickets or one booster, paid without being reported.
class RewardData {
public:
    static RewardData CoinReward(int count);
    static RewardData SkipItReward(int count);
    static RewardData BoosterReward(GenericBoosterConfig& booster, int count);
    /// `{ "reward": "coins", "count": 50 }`; the other rewards are "skipIt" and the boosters' ids.
    static RewardData FromJson(const Engine::Json& entry);

    const Engine::Sprite& Texture() const { return texture; }
    int Count() const { return count; }
    void Claim() const { pay(count); }
    /// Sends its icons flying to the coin counter.
    void Animate() const;

private:
    RewardData(Engine::Sprite texture, int count, std::function<void(int)> pay)
        : texture(std::move(texture)), count(count), pay(std::move(pay)) {}

    Engine::Sprite texture;
    int count;
    std::function<void(int)> pay;
};

}  // namespace Gonflo
