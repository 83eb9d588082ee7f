#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/data/base_data.h"

namespace Talvik::InventoryFramework {

struct InventoryTypeModel {
    std::string id;
    int amount = 0;
};

/// The player's counters as they are saved.
class InventoryData : public Framework::BaseData {
public:
    /// In the order they were first touched.
    std::vector<InventoryTypeModel> models;

    /// Adds the counter when there is none. The reference is good until the next one is added.
    InventoryTypeModel& GetTypeModel(std::string_view inventoryType, int initialAmount);
    InventoryData Clone() const;

private:
    /// Keeps the larger amount of each counter.
    void Merge(const BaseData& other) override;
    void WriteFields(Engine::Json& document) const override;
    void ReadFields(const Engine::Json& document) override;
};

}  // namespace Talvik::InventoryFramework
