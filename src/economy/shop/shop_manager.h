#pragma once

#include "economy/shop/item.h"
#include "economy/shop/shop_structure.h"
#include "framework/utility/singleton_mb.h"

namespace Gonflo {

/// What balloons are dressed in. A half is empty while its category has nothing selected.
struct Skin {
    std::vector<std::shared_ptr<Engine::Material>> materials;
    std::shared_ptr<Engine::Mesh> mesh;
};

/// Binds the shop to the game: stocks it from content/tables/shop.json as it wakes, pays in coins and keeps the
/// selected skin at hand. It lasts for the run.
class ShopManager : public Framework::SingletonMB<ShopManager> {
public:
    const Skin& CurrentSkin() const { return currentSkin; }
    /// Of the mesh and of the first material; empty without one.
    std::string ShapeName() const;
    std::string ColorName() const;

    /// Sends an analytics event with the names of the current shape and colour.
    void TrackSkinEvent(std::string eventName) const;

private:
    void Awake() override;
    void Subscribe();
    void OnGameStarted() const;

    static Skin GetCurrent();
    static bool Pay(PaymentType paymentType, double cost);
    static bool Reward(RewardType rewardType, double quantity);

    Skin currentSkin;
};

}  // namespace Gonflo
