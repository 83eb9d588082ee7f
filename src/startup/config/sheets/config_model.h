#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

/// A second channel of configuration: tables of typed records, published as JSON sheets and cached on the device.
namespace Zendral::Data::Remote::Config::Model {

class SheetRow;

/// A row of a sheet. A record type also names the sheet that it is filled from, in a constant `Name`.
struct IConfigModel {
    std::string id;

    virtual ~IConfigModel() = default;
    /// Lists the columns other than the id.
    virtual void ReadFrom(SheetRow& row) = 0;
};

/// Fills the fields of a record from its row. A field without an entry stays as it is.
class SheetRow {
public:
    /// Ids of other records, to be looked up once every sheet has been read.
    struct Reference {
        std::string column;
        std::string targetType;
        std::vector<std::string> ids;
        std::function<void(const IConfigModel&)> assign;
    };

    std::vector<Reference> references;

    explicit SheetRow(const Engine::Json& entries) : entries(entries) {}

    /// A bool, int, float or string, converted from any other of those. Throws `JsonError` when it cannot be.
    template <class T>
    void Read(std::string_view column, T& field) const {
        if (const Engine::Json* entry = entries.Find(column)) Convert(*entry, field);
    }
    /// A single value counts as a list of one.
    template <class T>
    void Read(std::string_view column, std::vector<T>& field) const {
        for (const Engine::Json& value : ValuesOf(column)) {
            T item{};
            Convert(value, item);
            field.push_back(item);
        }
    }

    template <class Record>
    void Link(std::string_view column, const Record*& field) {
        std::vector<std::string> ids;
        if (entries.Has(column)) Read(column, ids.emplace_back());
        references.push_back({std::string(column), Record::Name, ids,
                              [&field](const IConfigModel& target) { field = static_cast<const Record*>(&target); }});
    }
    template <class Record>
    void Link(std::string_view column, std::vector<const Record*>& field) {
        std::vector<std::string> ids;
        Read(column, ids);
        references.push_back({std::string(column), Record::Name, ids, [&field](const IConfigModel& target) {
                                  field.push_back(static_cast<const Record*>(&target));
                              }});
    }

private:
    std::vector<Engine::Json> ValuesOf(std::string_view column) const;
    static void Convert(const Engine::Json& value, bool& field);
    static void Convert(const Engine::Json& value, int& field);
    static void Convert(const Engine::Json& value, float& field);
    static void Convert(const Engine::Json& value, std::string& field);

    const Engine::Json& entries;
};

struct RCM_Level : IConfigModel {
    static constexpr const char* Name = "Level";

    std::string levelList;
    std::string prefabPath;
    std::vector<int> lockValue;
    std::vector<int> enemiesMinimumLevelLoops;
    std::string levelType;
    int numberOfMoves = 0;

    void ReadFrom(SheetRow& row) override;
};

}  // namespace Zendral::Data::Remote::Config::Model
