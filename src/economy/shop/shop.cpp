/*
 * Holds the skin shop's state and the functions that change it. `Initialize` puts the items in
 * place, and after that most calls read or change them through `Data()`. Changes are announced
 * through `ShopEvents`, and payments and rewards are put to the callbacks found there. A purchase
 * runs in two steps: `Pay` records the item as promised and takes the payment, and `UnlockItem`
 * later turns the promise into an owned item. Saving happens along the way, but only after the
 * `Initialize` that loads progress.
 */
#include "economy/shop/shop.h"

#include "economy/shop/data_reader.h"
#include "economy/shop/shop_runtime_data.h"
#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "engine/storage/storage_notices.h"

using namespace Engine;

namespace Gonflo::Shop {
namespace {

// `Initialize` replaces `data` but leaves `events` alone, so listeners may subscribe before the
// shop has any items and stay subscribed when it is initialised again.
struct State : Tracked {
    ShopEvents events;
    std::unique_ptr<ShopRuntimeData> data;
    bool savesItself = false;
    int nextSkinPrice = 0;
};

ShopRuntimeData& Data() {
    if (!IsInit())
        throw std::logic_error(
            "The Shop hasn't been initialized yet. Please initialize it before trying to access its data.");
    return *Use<State>().data;
}

// Does nothing for a shop that was given its items as they stand.
void SaveChange() {
    if (Use<State>().savesItself) SaveProgression();
}

// The price follows from how many items of the first colour page are owned: with 3 of 10 unlocked,
// the page's equation is worked out for 3 and its fraction cut off. It stays 0 without a colour
// category, without a page in it, or with all its items owned. The event is raised even when the
// price comes out the same.
void CalculateNextSkinPrice() {
    int price = 0;
    if (std::ssize(GetCategories()) > Colors && !GetCategory(Colors).pages.empty()) {
        const Page& page = GetCategory(Colors).pages.front();
        const std::vector<Item>& items = Data().Link(page.identifier);
        const auto owned =
            std::ranges::count_if(items, [](const Item& item) { return item.Amount() > 0 && item.IsMaxedOut(); });
        if (owned < std::ssize(items)) price = TruncateToInt(page.GetPaymentValue(double(owned)));
    }
    Use<State>().nextSkinPrice = price;
    Events().onNextSkinPriceChanged.Raise();
}

bool IsPrize(const ItemInfo& info) {
    return !info.item->IsMaxedOut() && !info.item->IsVIP();
}

}  // namespace

ShopEvents& Events() {
    return Use<State>().events;
}

void Initialize(const ShopStructure& structure, const ItemConfigLinks& links) {
    // The other overload turns `savesItself` off, so it has to run before the flag is set below.
    Initialize(structure, ShopRuntimeData::LoadItems(links));
    State& state = Use<State>();
    state.savesItself = true;
    // Changes are saved as they come; this keeps a pre-selection that was picked at launch.
    World::Current().pauseChanged.Unsubscribe(state);
    // With the old subscription dropped first, a second `Initialize` does not lead to two saves
    // per pause.
    World::Current().pauseChanged.Subscribe(state, [](bool) { SaveChange(); });
    // What could be read of a damaged file replaces it at once, now that the file is safe under another name; a kill
    // before the next save would otherwise find the damage again.
    if (DataReader::KeptAnyAside()) SaveProgression();
    CalculateNextSkinPrice();
}

void Initialize(const ShopStructure& structure, ItemLinks links) {
    State& state = Use<State>();
    state.data = std::make_unique<ShopRuntimeData>(structure, std::move(links));
    state.savesItself = false;
}

bool IsInit() {
    return Use<State>().data != nullptr;
}

bool SaveProgression() {
    return Data().SaveProgression();
}

void Show(const Category* category) {
    Events().askToShow.Raise(category);
}

void Hide() {
    Events().askToHide.Raise();
}

void ChangeShopInteractivity(bool interactive) {
    Events().askForInteractivityUpdate.Raise(interactive);
}

// The selected item is looked up before the listeners run, so it is the one selected again even if
// a listener picks another. Normally it is still selected, and `SelectItem` then just raises its
// event without saving.
void NotifyCategoryChanged(const Category* category, int pageIndex) {
    Item* selected = category ? GetSelectedItem(GetCategoryIndex(*category)) : nullptr;
    Events().categoryChanged.Raise(category, pageIndex);
    if (selected) SelectItem(*selected);
}

void NotifyPageChanged(const Page& page, const Category& category) {
    Events().pageChanged.Raise(page, category);
}

void LaunchRewardAnimation(Transform& source, double amount, RewardType type) {
    Events().askForRewardAnimation.Raise(source, amount, type);
}

double GetCurrencyAmount(PaymentType type) {
    return Events().askForCurrency ? Events().askForCurrency(type) : -1;
}

bool Pay(const Page& page, double quantity) {
    if (!Events().askToPay) return false;
    // What a payment buys is saved before it is paid for: coins are never gone without the skin, whatever the disk
    // does and whenever the game ends.
    ShopRuntimeData& data = Data();
    // Kept so that a failed payment can put back a promise that was already standing.
    const Item* const promised = data.promisedItem;
    const auto takeBack = [&] {
        data.promisedItem = promised;
        // Or a later try would save it as bought after all.
        SaveChange();
    };
    if (Use<State>().savesItself && !Prefs::CanSave()) {
        // The coins would come back at the next launch, and the skin stay.
        Log::Warning("The skin is not sold, as the saved game cannot be written");
        StorageNotices::Remind(StorageNotices::Notice::CannotSave);
        return false;
    }
    // A shop that does not save itself makes no promise here and goes straight to the payment.
    if (Use<State>().savesItself) {
        data.promisedItem = GetPreSelectedItem(page.identifier);
        if (!SaveProgression()) {
            takeBack();
            Log::Warning("The skin is not sold, as the shop's files cannot be written");
            StorageNotices::Remind(StorageNotices::Notice::CannotSave);
            return false;
        }
    }
    // On success the promise stays in place, and the saved files go on counting the item until
    // `UnlockItem` clears it.
    if (!Events().askToPay(page.payment.paymentType, quantity)) {
        takeBack();
        return false;
    }
    Events().paymentSucceeded.Raise(page);
    return true;
}

// The callback may be unset, and an empty `std::function` throws when called, so it is tested
// first.
void Reward(const Page& page, double quantity) {
    if (Events().askToReward && Events().askToReward(page.reward.rewardType, quantity))
        Events().rewardSucceeded.Raise(page);
}

int NextSkinPrice() {
    return Use<State>().nextSkinPrice;
}

// Moves the used mark within the item's own category: choosing a new colour leaves the shape as it
// was. Choosing the item that is already selected changes and saves nothing, but still raises the
// event, which `NotifyCategoryChanged` relies on.
void SelectItem(Item& item) {
    if (Item* previous = GetSelectedItem(GetCategoryIndex(item)); previous != &item) {
        if (previous) previous->progress.isUsed = false;
        item.progress.isUsed = true;
        SaveChange();
    }
    Events().selectionChanged.Raise(item);
}

// The order matters. The amount goes up and the promise is cleared before anything is saved, since
// the saved files count a promised item already. Listeners come next, while the old pre-selection
// still stands. The price follows the new amount, and the save comes after the pre-selections are
// refreshed. `SelectItem` runs last and saves again if the selection changes.
void UnlockItem(Item& item, bool autoSelect, bool updatePreSelectedItem) {
    item.progress.currentValue += 1;
    if (Data().promisedItem == &item) Data().promisedItem = nullptr;
    Events().itemUnlocked.Raise(item);
    CalculateNextSkinPrice();
    if (updatePreSelectedItem) Data().UpdatePreSelectedItem(item);
    Data().RefreshPreSelectedItems();
    SaveChange();
    if (autoSelect) SelectItem(item);
}

void UnlockPreSelectedItem(int pageId, bool autoSelect) {
    if (Item* item = GetPreSelectedItem(pageId)) UnlockItem(*item, autoSelect, true);
}

void PromisePreSelectedItem(int pageId) {
    Data().promisedItem = GetPreSelectedItem(pageId);
    SaveChange();
}

void UnlockAllItems() {
    // The list is complete before the loop starts, so items that stop being locked do not disturb
    // it.
    for (Item* item : GetLockedItems()) {
        item->progress.currentValue = item->config->maxValue;
        item->progress.isUsed = false;
        Events().itemUnlocked.Raise(*item);
    }
    Data().RefreshPreSelectedItems();
    SaveChange();
}

void LockAllItems() {
    for (Item* item : GetUnlockedItems()) {
        // Back to the configured start: an item with a base value of 0 ends up locked and unused,
        // while one that is owned from the start keeps its amount and is marked as used.
        item->progress.currentValue = item->config->baseValue;
        item->progress.isUsed = item->config->baseValue > 0;
    }
    Data().RefreshPreSelectedItems();
    SaveChange();
}

const std::vector<Category>& GetCategories() {
    return Data().Categories();
}

const Category& GetCategory(int index) {
    return GetCategories().at(index);
}

const Category* GetCategory(const Item& item) {
    const ItemInfo* info = Data().InfoOf(item);
    return info ? info->category : nullptr;
}

const Page* GetPage(const Item& item) {
    const ItemInfo* info = Data().InfoOf(item);
    return info ? info->page : nullptr;
}

// Compares names and not addresses, so a copy of a category is found as well. Of two with the same
// name, the first counts.
int GetCategoryIndex(const Category& category) {
    const std::vector<Category>& categories = GetCategories();
    const auto found = std::ranges::find(categories, category.name, &Category::name);
    return found == categories.end() ? -1 : int(found - categories.begin());
}

int GetCategoryIndex(const Item& item) {
    const ItemInfo* info = Data().InfoOf(item);
    return info ? info->categoryIndex : -1;
}

std::vector<Item*> GetItems(int pageId) {
    std::vector<Item*> items;
    // Taken by reference, as the pointers must lead to the shop's own items and not to copies.
    for (Item& item : Data().Link(pageId)) items.push_back(&item);
    return items;
}

Item* GetSelectedItem(int categoryIndex) {
    return Data().UsedItem(categoryIndex);
}

Item* GetPreSelectedItem(int pageId) {
    return Data().PreSelected(pageId);
}

std::vector<Item*> GetLockedItems() {
    return Data().ItemsWhere(IsPrize);
}

std::vector<Item*> GetLockedItems(int pageId) {
    return Data().ItemsWhere([&](const ItemInfo& info) { return IsPrize(info) && info.page->identifier == pageId; });
}

std::vector<Item*> GetUnlockedItems() {
    return Data().ItemsWhere([](const ItemInfo& info) { return info.item->IsMaxedOut(); });
}

std::vector<Item*> GetUnlockedItems(int categoryIndex) {
    return Data().ItemsWhere(
        [&](const ItemInfo& info) { return info.item->IsMaxedOut() && info.categoryIndex == categoryIndex; });
}

std::vector<Item*> GetUnlockedItems(const Page& page) {
    // Starts from `GetItems` and not from `ItemsWhere` to keep the configured order.
    std::vector<Item*> items = GetItems(page.identifier);
    std::erase_if(items, [](const Item* item) { return !item->IsMaxedOut(); });
    return items;
}

// VIP items can be picked here, unlike in `GetLockedItems`. The condition is asked about locked
// items only.
Item* GetRandomLockedItem(const std::function<bool(const Item&)>& condition) {
    const auto locked =
        Data().ItemsWhere([&](const ItemInfo& info) { return !info.item->IsMaxedOut() && condition(*info.item); });
    return locked.empty() ? nullptr : Random::Shared().Pick(locked);
}

// Shuffles the locked items, VIP ones included, and keeps the first `amount`, so no item comes
// twice. With 5 locked, asking for 3 gives 3 and asking for 6 gives nothing.
std::optional<std::vector<Item*>> GetDistinctLockedItems(int categoryIndex, int amount) {
    auto locked = Data().ItemsWhere(
        [&](const ItemInfo& info) { return !info.item->IsMaxedOut() && info.categoryIndex == categoryIndex; });
    if (std::ssize(locked) < amount) return std::nullopt;
    Random::Shared().Shuffle(locked);
    // A negative amount passes the test above and would turn into a huge size here; it gives an
    // empty list instead.
    locked.resize(std::max(amount, 0));
    return locked;
}

}  // namespace Gonflo::Shop
