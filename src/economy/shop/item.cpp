/*
 * Turns the saved part of an item into JSON and back; both directions must keep to the same three
 * keys.
 */
#include "economy/shop/item.h"

#include "engine/core/json.h"

using namespace Engine;

namespace Gonflo {

Json ItemProgress::ToJson() const {
    return Json::Object({{"configId", configId}, {"currentValue", currentValue}, {"isUsed", isUsed}});
}

ItemProgress ItemProgress::FromJson(const Json& record) {
    return {record["configId"].As<int>(), record["currentValue"].As<double>(), record["isUsed"].As<bool>()};
}

}  // namespace Gonflo
