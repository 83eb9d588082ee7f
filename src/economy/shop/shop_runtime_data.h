#pragma once

#include <functional>

#include "economy/shop/item.h"
#include "economy/shop/shop_structure.h"

namespace Gonflo {

/// Where an item is shown.
struct ItemInfo {
    Item* item;
    const Category* category;
    const Page* page;
    int categoryIndex;
};

/// The state behind `Shop`, and its two saved files.
class ShopRuntimeData {
public:
    static constexpr const char* ItemFileName = "ITEM_SAVE";
    static constexpr const char* PreSelectedItemFileName = "PRESELECTED_ITEM_SAVE";

    /// Saved with one more than it has, and as worn once that unlocks it. May be null.
    const Item* promisedItem = nullptr;

    ShopRuntimeData(const ShopStructure& structure, ItemLinks links);
    ShopRuntimeData(const ShopRuntimeData&) = delete;

    /// An item for each configuration with an id of its own, with its saved progress if it has any.
    static ItemLinks LoadItems(const ItemConfigLinks& configs);
    /// False when a file could not be written.
    bool SaveProgression() const;

    const std::vector<Category>& Categories() const { return categories; }
    /// Throws for an unknown page.
    std::vector<Item>& Link(int pageId) { return links.at(pageId); }
    /// Null for an item that no page shows.
    const ItemInfo* InfoOf(const Item& item) const;
    /// By category, and within one against the configured order.
    std::vector<Item*> ItemsWhere(const std::function<bool(const ItemInfo&)>& condition) const;
    /// Should several claim to be used, only the first still does afterwards.
    Item* UsedItem(int categoryIndex);

    Item* PreSelected(int pageId) const;
    /// Picks anew for the page on which `item` is pre-selected, if there is one.
    void UpdatePreSelectedItem(const Item& item);
    /// Picks for each page that has nothing pre-selected, or something that is already unlocked.
    void RefreshPreSelectedItems();

private:
    struct PreSelectedItem {
        const Page* page;
        Item* item;
    };

    void RemoveDisabledItems();
    void PopulateItemInfos();
    void UpdateUsedItems();
    void LoadPreSelectedItems();
    Item* PreSelectItem(const Page& page);

    std::vector<Category> categories;
    ItemLinks links;
    std::vector<ItemInfo> itemInfos;
    /// By page identifier.
    std::map<int, PreSelectedItem> preSelectedItems;
};

}  // namespace Gonflo
