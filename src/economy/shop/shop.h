#pragma once

#include <functional>
#include <optional>

#include "economy/shop/item.h"
#include "economy/shop/shop_structure.h"
#include "engine/core/event.h"

namespace Engine {
class Transform;
}

namespace Gonflo {

/// How the shop speaks to its screens and to the game.
struct ShopEvents {
    /// Its listeners still see the old selection and pre-selection.
    Engine::Event<Item&> itemUnlocked;
    Engine::Event<Item&> selectionChanged;
    Engine::Event<const Page&, const Category&> pageChanged;
    /// The category, or null as the shop closes, and the index of the page.
    Engine::Event<const Category*, int> categoryChanged;
    Engine::Event<const Category*> askToShow;
    Engine::Event<> askToHide;
    Engine::Event<bool> askForInteractivityUpdate;
    Engine::Event<const Page&> paymentSucceeded;
    Engine::Event<const Page&> rewardSucceeded;
    /// Where it starts, the amount and its kind.
    Engine::Event<Engine::Transform&, double, RewardType> askForRewardAnimation;
    Engine::Event<> onNextSkinPriceChanged;

    /// `ShopManager` answers these three.
    std::function<bool(PaymentType, double)> askToPay;
    std::function<bool(RewardType, double)> askToReward;
    std::function<double(PaymentType)> askForCurrency;
};

/// The skin shop's model. Its items, pages and categories stay where they are until it is initialised again.
/// Whatever reaches them throws before `Initialize`. Lists of items run against the configured order unless noted.
namespace Shop {

/// Each is both the index of a category and the identifier of its page.
inline constexpr int Shapes = 0;
inline constexpr int Colors = 1;

ShopEvents& Events();

/// Joins the items to their saved progress. From then on every unlock and selection is saved.
void Initialize(const ShopStructure& structure, const ItemConfigLinks& links);
/// With items as they stand: no progress is loaded, and nothing is saved unless asked.
void Initialize(const ShopStructure& structure, ItemLinks links);
bool IsInit();
/// False when a file could not be written. It is tried again at each flush of the preferences.
bool SaveProgression();

void Show(const Category* category = nullptr);
void Hide();
void ChangeShopInteractivity(bool interactive);
/// Also selects the category's selected item again, so that previews follow.
void NotifyCategoryChanged(const Category* category, int pageIndex);
void NotifyPageChanged(const Page& page, const Category& category);
void LaunchRewardAnimation(Engine::Transform& source, double amount, RewardType type);

/// -1 when nobody answers.
double GetCurrencyAmount(PaymentType type);
/// These two ask the game, and announce a success. Neither unlocks anything. A payment buys the page's pre-selected
/// item, which the saved files count before it is paid for; it is refused while they cannot be written.
bool Pay(const Page& page, double quantity);
void Reward(const Page& page, double quantity);
/// Of the next colour; 0 when all are unlocked.
int NextSkinPrice();

void SelectItem(Item& item);
/// Adds one to its amount.
void UnlockItem(Item& item, bool autoSelect, bool updatePreSelectedItem);
/// Does nothing when the page has none.
void UnlockPreSelectedItem(int pageId, bool autoSelect);
/// The page's pre-selected item is paid for, and will be unlocked after a show. Until then the saved file counts it
/// already, so that a crash cannot lose it.
void PromisePreSelectedItem(int pageId);
/// For the cheat panel.
void UnlockAllItems();
void LockAllItems();

const std::vector<Category>& GetCategories();
const Category& GetCategory(int index);
/// Null, or -1, for what is not in the shop.
const Category* GetCategory(const Item& item);
const Page* GetPage(const Item& item);
int GetCategoryIndex(const Category& category);
int GetCategoryIndex(const Item& item);

/// In the configured order.
std::vector<Item*> GetItems(int pageId);
/// Null when the category has none.
Item* GetSelectedItem(int categoryIndex);
/// What the next payment on that page unlocks; null when nothing is left.
Item* GetPreSelectedItem(int pageId);
/// These two leave out the VIP items.
std::vector<Item*> GetLockedItems();
std::vector<Item*> GetLockedItems(int pageId);
std::vector<Item*> GetUnlockedItems();
std::vector<Item*> GetUnlockedItems(int categoryIndex);
/// In the configured order.
std::vector<Item*> GetUnlockedItems(const Page& page);
/// Null when no locked item passes.
Item* GetRandomLockedItem(const std::function<bool(const Item&)>& condition);
/// Nothing when the category has fewer locked items than that.
std::optional<std::vector<Item*>> GetDistinctLockedItems(int categoryIndex, int amount);

}  // namespace Shop
}  // namespace Gonflo
