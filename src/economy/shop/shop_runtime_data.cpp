/*
 * Builds the shop's live state from its page layout and loaded items, and writes that state back.
 * LoadItems makes the items; the constructor then drops the disabled ones, indexes the rest in
 * itemInfos and settles what is used in a category and pre-selected on a page. itemInfos and
 * preSelectedItems hold raw pointers into links and categories, so the vectors in those two must
 * not gain or lose elements once the index exists. SaveProgression works on copies, so a promised
 * item changes in the file but not in memory.
 */
#include "economy/shop/shop_runtime_data.h"

#include "economy/shop/data_reader.h"

using namespace Engine;

namespace Gonflo {
namespace {

struct PreSelectedItemData {
    int pageId;
    int itemId;

    Json ToJson() const { return Json::Object({{"pageId", pageId}, {"itemId", itemId}}); }
    static PreSelectedItemData FromJson(const Json& record) {
        return {record["pageId"].As<int>(), record["itemId"].As<int>()};
    }
};

}  // namespace

ShopRuntimeData::ShopRuntimeData(const ShopStructure& structure, ItemLinks itemLinks)
    : categories(structure.categories), links(std::move(itemLinks)) {
    // Erasing moves the elements of a vector, so it comes before PopulateItemInfos takes their
    // addresses. The steps after that read the index, and saved choices are loaded before the
    // refresh so that it replaces just the missing or outdated ones.
    RemoveDisabledItems();
    PopulateItemInfos();
    UpdateUsedItems();
    LoadPreSelectedItems();
    RefreshPreSelectedItems();
}

ItemLinks ShopRuntimeData::LoadItems(const ItemConfigLinks& configs) {
    const auto saved = DataReader::ReadJsonListFromFile<ItemProgress>(ItemFileName, "itemProgresses");
    std::set<int> takenIds;
    ItemLinks loaded;
    for (const auto& [pageId, pageConfigs] : configs) {
        for (const auto& config : pageConfigs) {
            // The first configuration with an id wins, even across pages; a second one would share
            // its saved record.
            if (!takenIds.insert(config->id).second) continue;
            const auto found = std::ranges::find(saved, config->id, &ItemProgress::configId);
            ItemProgress progress = found != saved.end() ? *found : ItemProgress{config->id, config->baseValue};
            // Below 0 an item would take payment after payment, and above its maximum it would raise the prices.
            progress.currentValue = std::min(std::max(progress.currentValue, 0.0), config->maxValue);
            loaded[pageId].push_back({config, progress});
        }
    }
    // The next save drops a record that no item claims, which may be the progress of a skin that comes back.
    if (std::ranges::any_of(saved, [&](const ItemProgress& record) { return !takenIds.contains(record.configId); }))
        DataReader::KeepAside(ItemFileName);
    return loaded;
}

bool ShopRuntimeData::SaveProgression() const {
    // A purchase that completes is worn at once, so one that a crash cuts short is saved as worn too.
    const ItemInfo* promised = promisedItem ? InfoOf(*promisedItem) : nullptr;
    // With a maximum of 3, an amount of 2 makes 2 + 1 = 3 and the item is saved as worn; from 1 it
    // is saved as 2 and the worn item stays.
    const bool wearsPromised = promised && promisedItem->Amount() + 1 >= promisedItem->config->maxValue;
    std::vector<ItemProgress> progresses;
    for (const auto& [pageId, items] : links) {
        for (const Item& item : items) {
            ItemProgress& saved = progresses.emplace_back(item.progress);
            if (&item == promisedItem) saved.currentValue += 1;
            const ItemInfo* info = wearsPromised ? InfoOf(item) : nullptr;
            if (info && info->categoryIndex == promised->categoryIndex) saved.isUsed = &item == promisedItem;
        }
    }
    // The result is kept instead of returned at once, so that a failure here does not stop the
    // choices from being written.
    const bool savedItems = DataReader::WriteJsonListToFile(progresses, "itemProgresses", ItemFileName);

    std::vector<PreSelectedItemData> choices;
    for (const auto& [pageId, entry] : preSelectedItems)
        if (entry.item) choices.push_back({pageId, entry.item->Id()});
    return DataReader::WriteJsonListToFile(choices, "preSelectedItemDataList", PreSelectedItemFileName) && savedItems;
}

void ShopRuntimeData::RemoveDisabledItems() {
    for (auto& [pageId, items] : links) std::erase_if(items, [](const Item& item) { return !item.config->enable; });
    std::erase_if(links, [](const auto& link) { return link.second.empty(); });
    // A page whose items are all disabled has lost its link by now, and goes too. The category
    // stays even without pages, so indices still match the configured structure.
    for (Category& category : categories)
        std::erase_if(category.pages, [this](const Page& page) { return !links.contains(page.identifier); });
}

void ShopRuntimeData::PopulateItemInfos() {
    for (int index = 0; index < std::ssize(categories); ++index) {
        const Category& category = categories[index];
        // Links 1 with A, B and 2 with C, in that order, are indexed as C, B, A. The front of an
        // ItemsWhere result is therefore the item configured last.
        for (auto link = links.rbegin(); link != links.rend(); ++link) {
            const auto page = std::ranges::find(category.pages, link->first, &Page::identifier);
            // A link belongs to the first category that has a page for it.
            if (page == category.pages.end() || preSelectedItems.contains(link->first)) continue;
            preSelectedItems[link->first] = {&*page, nullptr};
            for (auto item = link->second.rbegin(); item != link->second.rend(); ++item)
                itemInfos.push_back({&*item, &category, &*page, index});
        }
    }
}

void ShopRuntimeData::UpdateUsedItems() {
    for (int index = 0; index < std::ssize(categories); ++index) {
        if (UsedItem(index)) continue;
        const auto owned =
            ItemsWhere([&](const ItemInfo& info) { return info.categoryIndex == index && info.item->IsMaxedOut(); });
        // This is the unlocked item configured last. A category with nothing unlocked stays
        // without a used item.
        if (!owned.empty()) owned.front()->progress.isUsed = true;
    }
}

void ShopRuntimeData::LoadPreSelectedItems() {
    const auto saved =
        DataReader::ReadJsonListFromFile<PreSelectedItemData>(PreSelectedItemFileName, "preSelectedItemDataList");
    // Choices count only as a full set: with three links and two saved choices none is restored,
    // and the refresh picks for all pages.
    if (saved.size() != links.size()) return;
    for (const auto& [pageId, itemId] : saved) {
        // An entry here implies a link, so the operator[] below finds one and does not insert an
        // empty link for an unknown page.
        if (!preSelectedItems.contains(pageId)) continue;
        const auto item = std::ranges::find(links[pageId], itemId, &Item::Id);
        if (item != links[pageId].end()) preSelectedItems[pageId].item = &*item;
    }
}

const ItemInfo* ShopRuntimeData::InfoOf(const Item& item) const {
    // Compares addresses, so a copy of an item is not found.
    const auto found = std::ranges::find(itemInfos, &item, &ItemInfo::item);
    return found == itemInfos.end() ? nullptr : &*found;
}

std::vector<Item*> ShopRuntimeData::ItemsWhere(const std::function<bool(const ItemInfo&)>& condition) const {
    std::vector<Item*> items;
    for (const ItemInfo& info : itemInfos)
        if (condition(info)) items.push_back(info.item);
    return items;
}

Item* ShopRuntimeData::UsedItem(int categoryIndex) {
    const auto used =
        ItemsWhere([&](const ItemInfo& info) { return info.categoryIndex == categoryIndex && info.item->IsUsed(); });
    // A lookup that also repairs: it clears the flag on the others before it returns.
    for (Item* item : used) item->progress.isUsed = item == used.front();
    return used.empty() ? nullptr : used.front();
}

Item* ShopRuntimeData::PreSelected(int pageId) const {
    const auto found = preSelectedItems.find(pageId);
    return found == preSelectedItems.end() ? nullptr : found->second.item;
}

// The item may be picked again while it is still locked, and in a page sold in order it is.
void ShopRuntimeData::UpdatePreSelectedItem(const Item& item) {
    for (auto& [pageId, entry] : preSelectedItems)
        if (entry.item == &item) entry.item = PreSelectItem(*entry.page);
}

void ShopRuntimeData::RefreshPreSelectedItems() {
    for (auto& [pageId, entry] : preSelectedItems)
        if (!entry.item || entry.item->IsMaxedOut()) entry.item = PreSelectItem(*entry.page);
}

Item* ShopRuntimeData::PreSelectItem(const Page& page) {
    std::vector<Item*> locked;
    for (Item& item : Link(page.identifier))
        if (!item.IsMaxedOut()) locked.push_back(&item);
    // A fully unlocked page has no choice; front() on the empty list would be undefined.
    if (locked.empty()) return nullptr;
    return page.unlockRandomly ? Random::Shared().Pick(locked) : locked.front();
}

}  // namespace Gonflo
