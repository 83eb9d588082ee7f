#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/json.h"

/// Records in files of the data folder. A record has `Json ToJson() const` and `static FromJson(const Json&)`.
/// A write that fails is logged, and leaves the file as it was.
namespace Gonflo::DataReader {

/// Both add ".json" to a name that lacks it. A missing file reads as empty, and so does one that is there but cannot
/// be read, which is kept aside first.
std::string ReadFile(std::string_view fileName);
/// False when the file could not be written, or must not be in this run.
bool WriteFile(std::string_view content, std::string_view fileName);

std::string ToJson(const std::vector<Engine::Json>& records, std::string_view listName);
/// Hands `read` each element of a list document. One that is damaged, or that `read` refuses with a `JsonError`, is
/// skipped with a warning.
void FromJson(std::string_view document, const std::function<void(const Engine::Json&)>& read);

/// Whether a document is one list named `listName` of records, with nothing else. An empty text is one.
bool IsWhole(std::string_view document, std::string_view listName);

/// Copies a file that could not be wholly read to a name beside it, once, and tells the player. Should that fail, the
/// file is never written again in this run, so that nothing is lost that might still be got back from it.
void KeepAside(std::string_view fileName);
/// Whether some file was kept aside in this run, and so should be written anew from what could be read.
bool KeptAnyAside();

template <class Record>
std::vector<Record> ReadJsonListFromFile(std::string_view fileName) {
    std::vector<Record> records;
    FromJson(ReadFile(fileName), [&](const Engine::Json& element) { records.push_back(Record::FromJson(element)); });
    return records;
}

/// The same for a list that must be named `listName`. A document that is not wholly read (damaged, foreign, or with
/// elements that `Record` refuses) is kept aside, and what could be read of it is given.
template <class Record>
std::vector<Record> ReadJsonListFromFile(std::string_view fileName, std::string_view listName) {
    const std::string document = ReadFile(fileName);
    std::vector<Record> records;
    bool whole = IsWhole(document, listName);
    FromJson(document, [&](const Engine::Json& element) {
        try {
            records.push_back(Record::FromJson(element));
        } catch (const Engine::JsonError&) {
            whole = false;
            throw;
        }
    });
    if (!whole) KeepAside(fileName);
    return records;
}

template <class Record>
bool WriteJsonListToFile(const std::vector<Record>& records, std::string_view listName, std::string_view fileName) {
    std::vector<Engine::Json> elements;
    for (const Record& record : records) elements.push_back(record.ToJson());
    return WriteFile(ToJson(elements, listName), fileName);
}

/// The XML form is for records of numbers, texts and switches: an element for each field, under one named `rootName`.
std::string ToXML(const Engine::Json& record, const std::string& rootName);
/// `defaults` gives the fields, their types, and the values of those that the text lacks. Throws on malformed text.
Engine::Json LoadXMLContent(std::string_view text, const Engine::Json& defaults);
/// These three take the path as it is.
std::string GetContentXMLFile(std::string_view path);
Engine::Json LoadXML(std::string_view path, const Engine::Json& defaults);
void SaveXML(std::string_view path, const Engine::Json& record, const std::string& rootName);

}  // namespace Gonflo::DataReader
