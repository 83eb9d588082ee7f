#pragma once

#include <algorithm>

#include "framework/inventory/inventory_manager.h"

namespace Gonflo {

/// Every counter starts at zero and never goes below it.
class InventoryHandler : public Framework::IInventoryHandler {
public:
    using Interfaces = Framework::TypeList<Framework::IInventoryHandler>;

    int GetInitialAmount(std::string_view) const override { return 0; }
    int Clamp(std::string_view, int amount) const override { return std::max(amount, 0); }
};

}  // namespace Gonflo
