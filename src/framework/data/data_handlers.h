#pragma once

#include "framework/data/data_manager.h"

// Both handlers complete before they return. Unreadable text is logged and leaves the record as it was, and a save that
// fails leaves what was stored before.
namespace Talvik::DataFramework::Implementations {

/// Keeps each record in the saved preferences under its class name, and flushes at every save.
class PreferencesDataHandler : public IDataHandler {
public:
    using Interfaces = Framework::TypeList<IDataHandler>;

    void Load(BaseData& data, Completion onComplete) override;
    void Save(const BaseData& data, Completion onComplete) override;
};

/// Keeps each record in a file of the data folder, named after its class.
class FileSystemDataHandler : public IDataHandler {
public:
    using Interfaces = Framework::TypeList<IDataHandler>;

    static constexpr std::string_view LocalDataFolderPrefix = "LocalData";

    void Load(BaseData& data, Completion onComplete) override;
    void Save(const BaseData& data, Completion onComplete) override;
};

}  // namespace Talvik::DataFramework::Implementations
