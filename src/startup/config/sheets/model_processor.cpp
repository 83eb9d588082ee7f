/*
 * Builds typed records from sheet text and then connects those that refer to one another.
 * InitConfigModelData starts afresh, ProcessConfigModelData adds the sheets, and
 * ValidateModelReferences comes last, because a row may name a record from a sheet read later.
 * Each step that can fail returns a message, and an empty string means success. The tables own the
 * records, while the pending references hold functions that write into them.
 */
#include "startup/config/sheets/model_processor.h"

using namespace Engine;

namespace Zendral::Data::Remote::Config::Model {
namespace {

constexpr char CommentSymbol = '#';

}  // namespace

void ModelProcessor::InitConfigModelData() {
    // Both containers have to be emptied together: a pending reference writes to a field inside a
    // record that configModel owns, and would dangle without it.
    pendingReferences.clear();
    configModel.clear();
}

std::string ModelProcessor::ProcessConfigModelData(std::string_view text) {
    if (text.empty()) return "No data to process";
    const std::optional<Json> sheet = Json::TryParse(text);
    if (!sheet || !sheet->IsArray()) return "Data to process empty or invalid";
    // The first error ends the work, but rows stored before it stay in configModel, so the tables
    // are incomplete after a failure.
    for (const Json& item : sheet->Items())
        if (std::string error = ProcessConfigModelItem(item); !error.empty()) return error;
    return {};
}

std::string ModelProcessor::ProcessConfigModelItem(const Json& item) {
    if (!item.IsObject()) return "ConfigModelItem is not Dictionary<string, object>";
    if (!item.Has("name") || !item.Has("structure") || !item.Has("items"))
        return "ConfigModelItemDictionary does not contain name, structure or items";
    const std::string name = item["name"].IsString() ? item["name"].As<std::string>() : "";
    if (name.empty()) return "ConfigModelItemName is null or empty";
    // The structure is only checked for being an object; its contents are not used here.
    if (!item["structure"].IsObject() || !item["items"].IsArray())
        return "ConfigModelItemDictionary structure or items are not right type";
    // Has to come before ProcessRows, where types.at(name) would throw std::out_of_range for an
    // unknown name, which the handler below does not catch.
    if (!types.contains(name)) return fmt::format("Zendral.Data.Remote.Config.Model.RCM_{} class is missing", name);

    try {
        return ProcessRows(name, item["items"].Items());
    } catch (const JsonError& error) {
        return fmt::format("Unreadable value in {}: {}", name, error.what());
    }
}

std::string ModelProcessor::ProcessRows(const std::string& name, const std::vector<Json>& rows) {
    // Creates the table even when there are no rows. If the same sheet name comes again, its rows
    // join this table and a repeated id counts as a duplicate.
    auto& table = configModel[name];
    int rowNumber = 0;
    for (const Json& entries : rows) {
        if (!entries.IsObject()) return fmt::format(" missing data in {}, row {}", name, rowNumber);
        SheetRow row(entries);
        std::unique_ptr<IConfigModel> record = types.at(name)();
        row.Read("id", record->id);
        const std::string id = record->id;
        // A commented row is skipped before it is counted, a row without an id after. So with the
        // ids "a", "#x" and "" followed by an entry that is not an object, the message names row
        // 2.
        if (id.starts_with(CommentSymbol)) continue;
        ++rowNumber;
        if (id.empty()) continue;
        if (table.contains(id)) return " duplicated item " + id;

        // Linked fields are captured by reference during this call. Moving the unique_ptr into the
        // table leaves the record itself where it is, so those references still hold.
        record->ReadFrom(row);
        table[id] = std::move(record);
        for (SheetRow::Reference& reference : row.references)
            pendingReferences.push_back({name, id, std::move(reference)});
    }
    return {};
}

std::string ModelProcessor::ValidateModelReferences() {
    // The exchange empties the member and keeps the old list alive for the loop. A second call
    // therefore has nothing to do, and after a missing target the remaining references are
    // dropped.
    for (const auto& [sheet, rowId, reference] : std::exchange(pendingReferences, {})) {
        // An absent column has no ids and leaves its field alone. A single link with an empty cell
        // has one empty id, which is reported as missing because rows without an id are not
        // stored.
        for (const std::string& id : reference.ids) {
            const IConfigModel* target = GetConfigModelObject(reference.targetType, id);
            if (!target)
                return fmt::format("Missing reference \"{}\" in Sheet: {} Column: {} Entry: {}", id, sheet,
                                   reference.column, rowId);
            // The cast inside assign relies on the target coming from the table named by the
            // linked type's own Name.
            reference.assign(*target);
        }
    }
    return {};
}

const IConfigModel* ModelProcessor::GetConfigModelObject(const std::string& typeName, const std::string& id) const {
    // Uses find so that asking for an unknown type does not create a table. The pointer is
    // borrowed and ends with the tables, at the latest when InitConfigModelData clears them.
    const auto table = configModel.find(typeName);
    return table != configModel.end() && table->second.contains(id) ? table->second.at(id).get() : nullptr;
}

}  // namespace Zendral::Data::Remote::Config::Model
