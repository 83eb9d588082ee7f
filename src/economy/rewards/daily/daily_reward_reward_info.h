#pragma once

#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "economy/rewards/reward_type.h"
#include "engine/render/image/sprite.h"
#include "startup/telemetry/transaction_info.h"

namespace Engine {
class Json;
}

namespace Gonflo {

class GenericBoosterConfig;
class IncrementalConfig;
struct Item;

/// An entry of a weighted draw. `Setup` binds it to what it would give now; bind it again before each draw.
class DailyRewardRewardInfo {
public:
    REWARD_TYPE type = REWARD_TYPE::GOLD;
    /// Of coins or boosters.
    int defaultAmount = 1;
    float weight = 1;
    /// Of coins, and of a skin when there is none to give.
    Engine::Sprite defaultSprite{"icons/coin"};

    /// `{ "type": "GOLD", "amount": 50, "weight": 30, "icon": "icons/coins" }`.
    static DailyRewardRewardInfo FromJson(const Engine::Json& entry);
    static std::vector<DailyRewardRewardInfo> ListFromJson(const Engine::Json& entries);
    /// The index of a lootable entry, by weight, rolled in [0, total]; nothing when the walk over them ends without
    /// a pick, as it does when none is lootable. Reseeds the shared generator.
    static std::optional<int> Draw(std::span<const DailyRewardRewardInfo> entries);
    /// The lootable entry that a roll lands on, taking off each one's weight in turn; nothing past the last.
    static std::optional<int> PickAt(std::span<const DailyRewardRewardInfo> entries, float roll);
    /// The first lootable entry, if any.
    static std::optional<int> FirstLootable(std::span<const DailyRewardRewardInfo> entries);

    void Setup();
    /// As that many coins, whatever its type.
    void SetupAsCoins();
    const Engine::Sprite& Sprite() const { return sprite; }
    int Amount() const { return amount; }
    bool CanBeLoot() const { return canBeLoot; }
    void GiveReward(const TransactionInfo& info) const;

private:
    using Target = std::variant<std::monostate, Item*, IncrementalConfig*, GenericBoosterConfig*>;

    void SetupSkin();
    void Setup(IncrementalConfig& upgrade);
    void Setup(GenericBoosterConfig& booster);
    void Bind(Target target, Engine::Sprite sprite, int amount, bool isOnOffer);

    Target target;
    Engine::Sprite sprite;
    int amount = 0;
    bool canBeLoot = false;
};

}  // namespace Gonflo
