/*
 * Keeps counters in a flat list searched by id, and converts it to and from JSON. Merging and
 * reading both reach a counter through GetTypeModel, which adds it when it is missing, so neither
 * creates a duplicate id. In the document the counters are members of "Models", keyed by id.
 */
#include "framework/inventory/inventory_data.h"

#include <algorithm>
#include <limits>

namespace Talvik::InventoryFramework {

using namespace Engine;

InventoryTypeModel& InventoryData::GetTypeModel(std::string_view inventoryType, int initialAmount) {
    const auto found = std::ranges::find(models, inventoryType, &InventoryTypeModel::id);
    return found != models.end() ? *found : models.emplace_back(std::string(inventoryType), initialAmount);
}

InventoryData InventoryData::Clone() const {
    InventoryData clone;
    clone.models = models;
    clone.OnLoaded();
    return clone;
}

void InventoryData::Merge(const BaseData& other) {
    for (const InventoryTypeModel& theirs : dynamic_cast<const InventoryData&>(other).models) {
        // A counter missing here starts at their amount, so the max keeps it even when it is
        // negative. With 5 here and 8 there, the result is 8.
        int& amount = GetTypeModel(theirs.id, theirs.amount).amount;
        amount = std::max(amount, theirs.amount);
    }
}

void InventoryData::WriteFields(Json& document) const {
    Json stored = Json::Object();
    for (const auto& [id, amount] : models) stored.Set(id, Json::Object({{"Id", id}, {"Amount", amount}}));
    document.Set("Models", std::move(stored));
}

void InventoryData::ReadFields(const Json& document) {
    const Json* stored = document.Find("Models");
    if (!stored || stored->IsNull()) return;
    // Works on a copy, so that an exception halfway leaves the current counters untouched.
    // Counters that the document lacks keep their amounts.
    InventoryData loaded = Clone();
    // The key names the counter, whatever its stored id says.
    for (const auto& [id, model] : stored->Members()) {
        if (model.IsNull()) continue;
        if (!model.IsObject()) model.Fail("expected an object");
        int& amount = loaded.GetTypeModel(id, 0).amount;
        // A count beyond an int, from a document that this game did not write, is read as the nearest that fits.
        if (const Json* stored = model.Find("Amount"); stored && stored->IsInteger())
            amount = int(std::clamp<std::int64_t>(stored->As<std::int64_t>(), std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
        else
            amount = model.Get("Amount", amount);
    }
    models = std::move(loaded.models);
}

}  // namespace Talvik::InventoryFramework
