/*
 * Keeps lists of records as JSON text, and single records as XML, in the data folder. A list is
 * read through ReadFile and then FromJson, which salvages the undamaged elements; IsWhole is the
 * strict test beside it, whose failure leads callers to KeepAside. KeepAside and WriteFile share
 * the sets in UnwritableFiles, so a file whose damaged contents could not be copied is refused by
 * later list writes. The XML functions work apart from those sets.
 */
#include "economy/shop/data_reader.h"

#include <algorithm>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "engine/core/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/storage_notices.h"

using namespace Engine;

namespace Gonflo::DataReader {
namespace {

constexpr std::string_view ListStart = "[{";
constexpr std::string_view Separator = "},{";
constexpr std::string_view ListEnd = "}]}";
// Indentation puts line breaks inside a record, so that its nested lists do not look like the bare
// `},{` that ToJson leaves between records.
constexpr int Indent = 4;

/// Files that could not be read nor kept aside, and the damaged files already kept aside in this run.
struct UnwritableFiles : Tracked {
    std::set<std::string> names;
    std::set<std::string> keptAside;
};

std::string WithSuffix(std::string_view fileName) {
    return std::string(fileName) + (fileName.ends_with(".json") ? "" : ".json");
}

}  // namespace

std::string ReadFile(std::string_view fileName) {
    const Files::Reading reading = DataFolder::ReadRegular(WithSuffix(fileName));
    // Defaults written over a file that could not be opened would lose all that it holds.
    if (!reading.refusal.empty()) KeepAside(fileName);
    return reading.contents.value_or("");
}

bool WriteFile(std::string_view content, std::string_view fileName) {
    if (Use<UnwritableFiles>().names.contains(WithSuffix(fileName))) return false;
    const bool wrote = DataFolder::Write(WithSuffix(fileName), content);
    // So that the file found empty later is known as one that lost what it held.
    if (wrote && !content.empty()) DataFolder::MarkSaved(WithSuffix(fileName));
    return wrote;
}

bool IsWhole(std::string_view document, std::string_view listName) {
    // A missing file also reads as empty, and must not be set aside as a damaged one.
    if (document.empty()) return true;
    const std::optional<Json> parsed = Json::TryParse(document);
    if (!parsed || !parsed->IsObject() || parsed->Members().size() != 1) return false;
    const Json* list = parsed->Find(listName);
    return list && list->IsArray() && std::ranges::all_of(list->Items(), &Json::IsObject);
}

void KeepAside(std::string_view fileName) {
    UnwritableFiles& files = Use<UnwritableFiles>();
    const std::string name = WithSuffix(fileName);
    // The name goes in before the copy is tried, so a second call in this run neither copies nor
    // reports again, whether or not the name came with its suffix.
    if (files.names.contains(name) || !files.keptAside.insert(name).second) return;
    if (const std::optional<std::string> aside = DataFolder::KeepAside(name)) {
        Log::Warning("{} could not be wholly read, and is kept as {}", name, *aside);
    } else {
        Log::Warning("{} could not be wholly read, nor kept aside, so it will not be written over", name);
        files.names.insert(name);
    }
    StorageNotices::Report(StorageNotices::Notice::FileSetAside);
}

bool KeptAnyAside() {
    return !Use<UnwritableFiles>().keptAside.empty();
}

std::string ToJson(const std::vector<Json>& records, std::string_view listName) {
    std::string elements;
    for (const Json& record : records) elements += (elements.empty() ? "" : ",") + record.Dump(Indent);
    return fmt::format("{{\"{}\":[{}]}}", listName, elements);
}

// The elements are cut apart as text, so that damage to one does not cost the others.
void FromJson(std::string_view document, const std::function<void(const Json&)>& read) {
    // In `{"x":[{"a":1},{"a":2}]}` the cuts leave `"a":1` and `"a":2`, and each gets its braces
    // back before it is parsed. An empty list has no `[{`, so nothing is read.
    const std::size_t start = document.find(ListStart);
    if (start == std::string_view::npos) return;
    std::string_view rest = document.substr(start + ListStart.size());
    // If the end of the document is lost, rfind finds nothing and the whole rest is kept, so the
    // elements before the break still load.
    rest = rest.substr(0, rest.rfind(ListEnd));
    while (true) {
        const std::size_t end = rest.find(Separator);
        try {
            read(Json::Parse(fmt::format("{{{}}}", rest.substr(0, end))));
        } catch (const JsonError& error) {
            Log::Warning("Skipped a damaged saved record: {}", error.what());
        }
        if (end == std::string_view::npos) return;
        rest.remove_prefix(end + Separator.size());
    }
}

std::string ToXML(const Json& record, const std::string& rootName) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(rootName.c_str());
    // A text goes in bare and other values as JSON, which LoadXMLContent undoes by the type of the
    // default.
    for (const auto& [name, value] : record.Members())
        root.append_child(name.c_str()).text() = (value.IsString() ? value.As<std::string>() : value.Dump()).c_str();
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

Json LoadXMLContent(std::string_view text, const Json& defaults) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size()); !result)
        throw std::runtime_error(std::string("Malformed XML: ") + result.description());
    Json record = defaults;
    // The defaults decide what is looked for: other elements are passed over, and the root's name
    // is not checked.
    for (const auto& [name, fallback] : defaults.Members()) {
        const pugi::xml_node field = document.document_element().child(name.c_str());
        if (field) record.Set(name, fallback.IsString() ? Json(field.text().get()) : Json::Parse(field.text().get()));
    }
    return record;
}

std::string GetContentXMLFile(std::string_view path) {
    return DataFolder::Read(path).value_or("");
}

Json LoadXML(std::string_view path, const Json& defaults) {
    const std::string text = GetContentXMLFile(path);
    // Empty text has no root element, on which LoadXMLContent would throw, so it is caught here.
    // Malformed text still throws through to the caller.
    if (!text.empty()) return LoadXMLContent(text, defaults);
    Log::Warning("{} is empty", path);
    return defaults;
}

void SaveXML(std::string_view path, const Json& record, const std::string& rootName) {
    DataFolder::Write(path, ToXML(record, rootName));
}

}  // namespace Gonflo::DataReader
