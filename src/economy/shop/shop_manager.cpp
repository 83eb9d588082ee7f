/*
 * Connects the shop's model to the coins, the analytics and the start of a game. On waking it
 * answers the shop's callbacks, loads the catalogue and initialises the shop. From then on each
 * selection event renews `currentSkin`, from which the names in analytics events are taken.
 */
#include "economy/shop/shop_manager.h"

#include "economy/currency/currency_manager.h"
#include "economy/shop/shop.h"
#include "economy/shop/shop_catalogue.h"
#include "engine/render/material.h"
#include "engine/render/mesh/mesh.h"
#include "framework/events/game_events.h"
#include "startup/telemetry/qz_analytics.h"

using namespace Engine;

namespace Gonflo {
namespace {

/// One shape and one colour.
constexpr std::size_t ItemsOwnedFromTheStart = 2;

// Null when nothing is selected or when the config is of another type. The item keeps ownership of
// the result.
template <class Config>
const Config* SelectedConfig(int categoryIndex) {
    const Item* item = Shop::GetSelectedItem(categoryIndex);
    return item ? dynamic_cast<const Config*>(item->config.get()) : nullptr;
}

}  // namespace

void ShopManager::Awake() {
    // A second instance leaves before it can replace the callbacks or initialise the shop again.
    if (Instance() != this) return object.Destroy();
    Subscribe();
    const ShopCatalogue catalogue = ShopCatalogue::Load();
    Shop::Initialize(catalogue.structure, catalogue.links);
    // The loaded selection does not pass through `Shop::SelectItem`, so the first skin is read by
    // hand.
    currentSkin = GetCurrent();
}

void ShopManager::Subscribe() {
    ShopEvents& shop = Shop::Events();
    shop.askToPay = Pay;
    shop.askToReward = Reward;
    shop.askForCurrency = [](PaymentType) { return double(CurrencyManager::Coins()); };
    // The used mark is moved before this event is raised, so reading the whole skin afresh finds
    // the new item.
    shop.selectionChanged.Subscribe(*this, [this](Item&) { currentSkin = GetCurrent(); });
    Framework::Events().gameHasStartedEvent.Listen(*this, [this](bool started) {
        if (started) OnGameStarted();
    });
}

Skin ShopManager::GetCurrent() {
    Skin skin;
    if (const auto* color = SelectedConfig<ItemConfigCustom>(Shop::Colors)) skin.materials = color->materials;
    if (const auto* shape = SelectedConfig<ItemConfigCustomMesh>(Shop::Shapes)) skin.mesh = shape->mesh;
    return skin;
}

bool ShopManager::Pay(PaymentType, double cost) {
    // Compares the cost before its fraction is cut: 100.5 is refused with 100 coins, and takes 100
    // from someone with 101.
    if (cost > CurrencyManager::Coins()) return false;
    CurrencyManager::Instance()->SpendCoins(TruncateToInt(cost), {TransactionPlacement::skins});
    return true;
}

bool ShopManager::Reward(RewardType rewardType, double quantity) {
    // Other kinds add no coins but still count as given, so `Shop::Reward` announces them.
    if (rewardType == RewardType::Coin)
        CurrencyManager::Instance()->AddCoins(TruncateToInt(quantity), {TransactionPlacement::skins_rv});
    return true;
}

void ShopManager::OnGameStarted() const {
    // With just the starting shape and colour the count is 2 and nothing is sent; a third unlocked
    // item sends the event at each start of a game.
    if (Shop::GetUnlockedItems().size() > ItemsOwnedFromTheStart) TrackSkinEvent("StartWithSkin");
}

void ShopManager::TrackSkinEvent(std::string eventName) const {
    QZAnalytics::TrackCustomEvent(std::move(eventName), Json::Object({{"shape", ShapeName()}, {"color", ColorName()}}),
                                  "custom");
}

std::string ShopManager::ShapeName() const {
    return currentSkin.mesh ? currentSkin.mesh->name : "";
}

std::string ShopManager::ColorName() const {
    return currentSkin.materials.empty() ? "" : currentSkin.materials.front()->name;
}

}  // namespace Gonflo
