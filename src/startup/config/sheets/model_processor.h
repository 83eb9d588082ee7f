#pragma once

#include <map>
#include <memory>
#include <optional>

#include "startup/config/sheets/config_model.h"

namespace Zendral::Data::Remote::Config::Model {

/// Turns sheets into records, and holds those of the last load. Reach it with `Use<ModelProcessor>()`.
class ModelProcessor {
public:
    ModelProcessor() { RegisterType<RCM_Level>(); }

    template <class Record>
    void RegisterType() {
        types[Record::Name] = [] { return std::make_unique<Record>(); };
    }

    /// Forgets all records.
    void InitConfigModelData();
    /// These two return the first error, or nothing. References are filled in by the second, after the last sheet.
    std::string ProcessConfigModelData(std::string_view text);
    std::string ValidateModelReferences();

    /// By id, and good until the next load. Nothing when no sheet has filled that type.
    template <class Record>
    std::optional<std::map<std::string, const Record*>> GetConfigModel() const {
        const auto table = configModel.find(Record::Name);
        if (table == configModel.end()) return std::nullopt;
        std::map<std::string, const Record*> records;
        for (const auto& [id, record] : table->second) records[id] = static_cast<const Record*>(record.get());
        return records;
    }
    /// Null when there is none.
    const IConfigModel* GetConfigModelObject(const std::string& typeName, const std::string& id) const;

private:
    struct PendingReference {
        std::string sheet;
        std::string rowId;
        SheetRow::Reference reference;
    };

    std::string ProcessConfigModelItem(const Engine::Json& item);
    std::string ProcessRows(const std::string& name, const std::vector<Engine::Json>& rows);

    std::map<std::string, std::function<std::unique_ptr<IConfigModel>()>> types;
    std::map<std::string, std::map<std::string, std::unique_ptr<IConfigModel>>> configModel;
    std::vector<PendingReference> pendingReferences;
};

}  // namespace Zendral::Data::Remote::Config::Model
