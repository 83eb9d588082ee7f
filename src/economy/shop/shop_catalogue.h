#pragma once

#include "economy/shop/item.h"
#include "economy/shop/shop_structure.h"

namespace Gonflo {

/// All that the shop sells, and how.
struct ShopCatalogue {
    ShopStructure structure;
    ItemConfigLinks links;

    /// From content/tables/shop.json.
    static ShopCatalogue Load();
};

}  // namespace Gonflo
