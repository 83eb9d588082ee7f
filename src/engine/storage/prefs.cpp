#include "engine/storage/prefs.h"

#include "engine/core/log.h"
#include "engine/core/math/math.h"
#include "engine/core/world.h"
#include "engine/storage/prefs_database.h"

namespace Engine::Prefs {
namespace {

constexpr const char* FileName = "prefs.db";

struct Store : Tracked {
    PrefsDatabase::Values values;
    std::set<std::string> changed;
    std::optional<PrefsDatabase> database;

    Store() {
        World::Current().quitting.Subscribe(*this, [] { Flush(); });
        World::Current().pauseChanged.Subscribe(*this, [](bool paused) {
            if (paused) Flush();
        });
    }

    void Load(const std::string& path) {
        values = database.emplace(path).Load();
        changed.clear();
    }

    void LoadOrStartAfresh(const std::string& path) {
        try {
            Load(path);
        } catch (const PrefsDatabase::Unreadable& fault) {
            database.reset();
            const std::string aside = PrefsDatabase::MoveAside(path);
            Load(path);
            Log::Warning("The saved game could not be read ({}), so a new one begins. The old file is kept as {}",
                         fault.what(), aside);
        }
    }
};

template <class T>
const T* Find(std::string_view key) {
    const auto& values = Use<Store>().values;
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

template <class T>
void Set(std::string_view key, T value) {
    if (const T* old = Find<T>(key); old && *old == value) return;
    Store& store = Use<Store>();
    store.values.insert_or_assign(std::string(key), std::move(value));
    store.changed.emplace(key);
}

}  // namespace

void Open() {
    const std::string path = DataFolder::Path() + "/" + FileName;
    try {
        Use<Store>().LoadOrStartAfresh(path);
    } catch (const StorageError& fault) {
        throw StorageError(fmt::format("Cannot open the saved game {}: {}", path, fault.what()));
    }
}

int GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}
void SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool HasKey(std::string_view key) {
    return Use<Store>().values.contains(key);
}

void Increment(std::string_view key) {
    SetInt(key, SaturatingAdd(GetInt(key), 1));
}

void DeleteKey(std::string_view key) {
    Store& store = Use<Store>();
    if (store.values.erase(std::string(key)) > 0) store.changed.emplace(key);
}

bool Flush() {
    Store& store = Use<Store>();
    try {
        if (store.database && !store.changed.empty()) store.database->Save(store.values, store.changed);
    } catch (const StorageError& fault) {
        Log::Error("Could not save the game: {}", fault.what());
        return false;
    }
    store.changed.clear();
    return true;
}

bool HasUnflushedChanges() {
    return !Use<Store>().changed.empty();
}

Json ToJson() {
    Json all = Json::Object();
    for (const auto& [key, value] : Use<Store>().values)
        all.Set(key, std::visit([](const auto& held) { return Json(held); }, value));
    return all;
}

void SetAll(const Json& values) {
    for (const auto& [key, value] : values.Members()) {
        if (value.IsInteger())
            SetInt(key, value.As<int>());
        else if (value.IsNumber())
            SetFloat(key, value.As<float>());
        else
            SetString(key, value.As<std::string>());
    }
}

}  // namespace Engine::Prefs
