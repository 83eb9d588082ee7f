/*
 * Hands each injected record to the handler and files it under its runtime class when its
 * completion runs. LoadAll waits until the two counts match, which lets a handler complete at once
 * or later.
 */
#include "framework/data/data_manager.h"

#include "framework/injection/di_container.h"
#include "framework/utility/type_name.h"

namespace Talvik::DataFramework {

void DataManager::Inject(Framework::Injector& in) {
    in(dataHandler, dataArray);
}

Engine::Routine DataManager::LoadAll() {
    dataByTypes.clear();
    for (IData* data : dataArray) Load(dynamic_cast<BaseData&>(*data));
    co_await Engine::Until([this] { return dataByTypes.size() == dataArray.size(); });
    isInitialized = true;
}

BaseData* DataManager::GetBaseData(std::type_index type) const {
    if (!isInitialized) return nullptr;
    const auto found = dataByTypes.find(type);
    return found == dataByTypes.end() ? nullptr : found->second;
}

void DataManager::Load(BaseData& record) {
    dataHandler->Load(record, [this, &record] {
        // Two records of one class would fill a single slot, the counts would never match and
        // LoadAll would wait forever, so the second one throws.
        if (!dataByTypes.emplace(typeid(record), &record).second)
            throw std::logic_error(Framework::ShortName(typeid(record)) + " is bound twice");
        record.OnLoaded();
    });
}

}  // namespace Talvik::DataFramework
