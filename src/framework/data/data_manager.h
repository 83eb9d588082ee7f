#pragma once

#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/time/routine.h"
#include "framework/data/base_data.h"

namespace Talvik::DataFramework {

/// Decides where the text of a record lives. It calls `onComplete` once for each call, at once or later.
class IDataHandler {
public:
    virtual ~IDataHandler() = default;

    virtual void Load(BaseData& data, Completion onComplete) = 0;
    virtual void Save(const BaseData& data, Completion onComplete) = 0;
};

/// Loads and saves every bound record through the bound handler.
class DataManager : public Framework::Injectable {
public:
    void Inject(Framework::Injector& in) override;

    /// Run it to its end before anything reads a record: a save before the load would overwrite what is stored.
    Engine::Routine LoadAll();
    bool IsInitialized() const { return isInitialized; }
    /// Null until every record has loaded, and for a class that has no record.
    BaseData* GetBaseData(std::type_index type) const;
    void Save(const BaseData& data, Completion onComplete) { dataHandler->Save(data, std::move(onComplete)); }

private:
    void Load(BaseData& record);

    IDataHandler* dataHandler = nullptr;
    std::vector<IData*> dataArray;
    std::unordered_map<std::type_index, BaseData*> dataByTypes;
    bool isInitialized = false;
};

}  // namespace Talvik::DataFramework
