/*
 * Copies values out of a JSON object into the fields that a caller offers by name and pointer, and
 * leaves a field as it was when its value is absent or does not convert. Fill and Find both note
 * the record they were asked for. WarnOfUnknownRecords names the members that nobody has asked
 * for, so it belongs after the records have been read.
 */
#include "publisher/local/cohort.h"

using namespace Engine;

namespace Gonflo {
namespace {

// Walks the names in step with the fields, so both must have the same order and length. Looking
// for "banner" in "videos, banner", the first pass removes "videos", and the second skips ", " and
// returns the second field.
const RemoteField* FindField(std::string_view wanted, std::string_view names,
                             std::initializer_list<RemoteField> fields) {
    for (const RemoteField& field : fields) {
        names.remove_prefix(names.find_first_not_of(", "));
        const std::string_view name = names.substr(0, names.find(','));
        if (name == wanted) return &field;
        names.remove_prefix(name.size());
    }
    return nullptr;
}

bool TryRead(const Json& value, const RemoteField& field) {
    try {
        // The type of the target pointer chooses the conversion. As throws before the assignment,
        // so a failed read leaves the default untouched.
        std::visit([&]<class T>(T* target) { *target = value.As<T>(); }, field.target);
        return true;
    } catch (const JsonError&) {
        return false;
    }
}

}  // namespace

Cohort::Cohort(Json records) : records(std::move(records)) {
    // The parameter of the same name has been moved from by now, so the member has to be reached
    // through this.
    if (!this->records.IsObject()) this->records.Fail("the configuration must be a JSON object");
}

void Cohort::Fill(std::string_view record, std::string_view fieldNames, std::initializer_list<RemoteField> fields) {
    // True only the first time a record is named, so filling the same record again repeats no
    // warnings.
    const bool firstRequest = requested.emplace(record).second;
    const auto warn = [&](const std::string& problem) {
        if (firstRequest) Log::Warning("Configuration: {}", problem);
    };

    const Json* values = records.Find(record);
    if (!values) return;
    if (!values->IsObject()) return warn(fmt::format("{} is not an object and keeps its defaults", record));

    for (const auto& [name, value] : values->Members()) {
        const RemoteField* field = FindField(name, fieldNames, fields);
        if (!field)
            warn(fmt::format("unknown field {}.{}", record, name));
        else if (!TryRead(value, *field))
            warn(fmt::format("{}.{} has a value of the wrong type and keeps its default", record, name));
    }
}

const Json* Cohort::Find(std::string_view record) {
    requested.emplace(record);
    return records.Find(record);
}

void Cohort::WarnOfUnknownRecords() const {
    for (const auto& [name, values] : records.Members())
        if (!requested.contains(name)) Log::Warning("Configuration: unknown record {}", name);
}

}  // namespace Gonflo
