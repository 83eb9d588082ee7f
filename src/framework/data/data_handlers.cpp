/*
 * Moves records between memory and JSON text kept in the saved preferences or in a file of the
 * data folder. Both handlers derive the place from the record's runtime class, so a load and a
 * save agree on it without a stored name. Loading goes through Fill and saving through Serialize,
 * which log an exception from the JSON step instead of letting it out, so the completion still
 * runs after such a failure.
 */
#include "framework/data/data_handlers.h"

#include <filesystem>

#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"
#include "framework/utility/game_log.h"
#include "framework/utility/type_name.h"

namespace Talvik::DataFramework::Implementations {

using namespace Engine;
using Framework::GameLog;

namespace {

constexpr std::string_view LogTag = "Data";

std::string KeyOf(const BaseData& data) {
    return Framework::ShortName(typeid(data));
}

std::string FileOf(const BaseData& data) {
    // Relative to the data folder: a short name of Wallet gives LocalData/Wallet.data. PathOf puts
    // the folder in front, for the log and the directory test.
    return fmt::format("{}/{}.data", FileSystemDataHandler::LocalDataFolderPrefix, KeyOf(data));
}

std::string PathOf(std::string_view name) {
    return fmt::format("{}/{}", DataFolder::Path(), name);
}

void Fill(BaseData& data, std::string_view text, const std::string& place, const std::string& store) {
    try {
        data.FillFromJson(text);
        GameLog::Log(LogTag, place + " loaded from " + store);
    } catch (const std::exception& failure) {
        GameLog::LogError(LogTag, place + " json parse error\n" + failure.what());
    }
}

std::optional<std::string> Serialize(const BaseData& data, const std::string& place) {
    try {
        return data.ToJson();
    } catch (const std::exception& failure) {
        GameLog::LogError(LogTag, place + " json serialization error\n" + failure.what());
        return std::nullopt;
    }
}

}  // namespace

void PreferencesDataHandler::Load(BaseData& data, Completion onComplete) {
    const std::string key = KeyOf(data);
    const std::string text = Prefs::GetString(key);
    if (!text.empty()) Fill(data, text, key, "Prefs");
    // Called outside the try in Fill, so an exception from the completion, such as the one
    // DataManager throws for a class bound twice, reaches the caller and is not logged as a parse
    // error.
    onComplete();
}

void PreferencesDataHandler::Save(const BaseData& data, Completion onComplete) {
    const std::string key = KeyOf(data);
    if (const auto text = Serialize(data, key)) {
        Prefs::SetString(key, *text);
        Prefs::Flush();
    }
    onComplete();
}

void FileSystemDataHandler::Load(BaseData& data, Completion onComplete) {
    const std::string folder = PathOf(LocalDataFolderPrefix);
    const std::string path = PathOf(FileOf(data));
    const std::optional<std::string> text = DataFolder::Read(FileOf(data));
    // Without the folder there is no file either, so the folder is tested first and the warning
    // names the wider cause. The error_code overload reports a failed test as no directory instead
    // of throwing.
    if (std::error_code ignored; !std::filesystem::is_directory(folder, ignored))
        GameLog::LogWarning(LogTag, folder + " directory not found");
    else if (!text)
        GameLog::LogWarning(LogTag, path + " file not found");
    else if (text->empty())
        GameLog::LogWarning(LogTag, path + " loaded file is empty");
    else
        Fill(data, *text, path, "FileSystem");
    onComplete();
}

void FileSystemDataHandler::Save(const BaseData& data, Completion onComplete) {
    const std::string path = PathOf(FileOf(data));
    if (const auto text = Serialize(data, path)) {
        if (DataFolder::Write(FileOf(data), *text))
            GameLog::Log(LogTag, path + " saved to FileSystem");
        else
            GameLog::LogError(LogTag, path + " error when writing the file\nThe file stays as it was.");
    }
    onComplete();
}

}  // namespace Talvik::DataFramework::Implementations
