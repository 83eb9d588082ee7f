#include "engine/storage/prefs.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/math/math.h"
#include "engine/core/world.h"
#include "engine/storage/prefs_database.h"
#include "engine/storage/storage_notices.h"

namespace Engine::Prefs {
namespace {

constexpr const char* FileName = "prefs.db";

bool IsEmpty(const std::string& file) {
    std::error_code missing;
    return std::filesystem::file_size(file, missing) == 0 && !missing;
}

/// Whether the journal holds pages that the file may not.
bool HasJournal(const std::string& path) {
    std::error_code missing;
    return std::filesystem::file_size(path + "-wal", missing) > 0 && !missing;
}

/// An empty file is what a new store looks like, but where a save was kept it is one that lost all it held.
bool LostAllItHeld(const std::string& path) {
    return IsEmpty(path) && !HasJournal(path) && DataFolder::WasSaved(FileName);
}

struct Store : Tracked {
    PrefsDatabase::Values values;
    std::set<std::string> changed;
    std::optional<PrefsDatabase> database;
    /// Whether flushes reach the file. When they cannot, the game goes on from what it read, and the player is told.
    bool writable = true;
    /// Where a store that could not be written is tried again; empty when it must never be written.
    std::string reopenPath;
    bool failureLogged = false;
    /// A flush was asked for in the frame that is running, and comes at its end.
    bool commitDue = false;

    Store() {
        // The app may be stopped at any moment after either, even in the middle of a frame, so neither waits.
        World::Current().quitting.Subscribe(*this, [this] {
            Commit();
            Checkpoint();
        });
        World::Current().pauseChanged.Subscribe(*this, [this](bool paused) {
            if (!paused) return;
            Commit();
            Checkpoint();
        });
        World::Current().Schedule(Phase::Save, *this, [this] {
            if (std::exchange(commitDue, false)) Commit();
        });
    }

    bool Commit();

    void Load(const std::string& path) {
        values = database.emplace(path).Load();
        changed.clear();
        if (!database->CanWrite()) return BecomeReadOnly("the file, its folder or its journal cannot be written", path);
        if (!values.empty()) DataFolder::MarkSaved(FileName);
    }

    void LoadOrStartAfresh(const std::string& path) {
        try {
            if (LostAllItHeld(path)) throw PrefsDatabase::Unreadable("the file is empty");
            Load(path);
        } catch (const PrefsDatabase::Unreadable& fault) {
            database.reset();
            std::string aside;
            try {
                aside = PrefsDatabase::MoveAside(path);
            } catch (const StorageError& stuck) {
                // Nothing may be written over it, so this run keeps its progress in memory alone.
                values.clear();
                Log::Warning("The saved game could not be read ({}), so a new one begins. {}", fault.what(),
                             stuck.what());
                return BecomeReadOnly("the unreadable file could not be moved aside");
            }
            Load(path);
            Log::Warning("The saved game could not be read ({}), so a new one begins. The old file is kept as {}",
                         fault.what(), aside);
            StorageNotices::Report(StorageNotices::Notice::SavedGameSetAside);
        } catch (const StorageError& fault) {
            database.reset();
            LoadReadOnly(path, fault);
        }
    }

    /// For a file that SQLite cannot open to write, though nothing shows it to be damaged.
    void LoadReadOnly(const std::string& path, const StorageError& fault) {
        std::error_code missing;
        if (!std::filesystem::exists(path, missing)) {
            values.clear();
            return BecomeReadOnly(fault.what(), path);
        }
        using enum PrefsDatabase::Access;
        for (const auto access : {ReadOnly, InMemoryIndex, FileOnly}) {
            try {
                values = PrefsDatabase(path, access).Load();
                // What is read without a journal that holds pages is short of what was saved, so nothing is written
                // over it.
                const bool whole = access != FileOnly || !HasJournal(path);
                return BecomeReadOnly(fault.what(), whole ? path : "");
            } catch (const PrefsDatabase::Unreadable& damage) {
                // It can neither be read nor moved aside: it stays as it is, and this run saves nothing.
                values.clear();
                Log::Warning("The saved game could not be read ({}), so a new one begins", damage.what());
                return BecomeReadOnly(fault.what());
            } catch (const StorageError&) {
            }
        }
        throw StorageError(fault.what());
    }

    /// `path` is where to try again, as when the disk is full or the file is made writable; empty for a store that
    /// must not be written over.
    void BecomeReadOnly(std::string_view reason, const std::string& path = {}) {
        database.reset();
        changed.clear();
        writable = false;
        reopenPath = path;
        Log::Warning("Progress cannot be saved: {}", reason);
        StorageNotices::Report(StorageNotices::Notice::CannotSave);
    }

    /// Opens for writing a store that could not be written, keeping what changed since; true when it is writable.
    bool Reopen() {
        if (writable) return true;
        if (reopenPath.empty()) return false;
        try {
            PrefsDatabase reopened(reopenPath);
            if (!reopened.CanWrite()) return false;
            database.emplace(std::move(reopened));
        } catch (const PrefsDatabase::Unreadable& damage) {
            // It was read whole at launch, and nothing else writes it, so this is no time to set it aside.
            Log::Warning("The saved game cannot be opened again ({}), so this run saves nothing", damage.what());
            reopenPath.clear();
            return false;
        } catch (const StorageError&) {
            return false;
        }
        writable = true;
        Log::Info("Progress can be saved again");
        return true;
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

bool Store::Commit() {
    commitDue = false;
    // A file of the data folder that a full disk refused is as much part of the saved game.
    DataFolder::WriteAgain();
    if (!Reopen()) return false;
    try {
        if (database && !changed.empty()) database->Save(values, changed);
    } catch (const StorageError& fault) {
        // A full disk may come back, so every flush tries again; the player hears of it once and the log once.
        if (!std::exchange(failureLogged, true)) Log::Error("Could not save the game: {}", fault.what());
        StorageNotices::Report(StorageNotices::Notice::CannotSave);
        return false;
    }
    changed.clear();
    return true;
}

bool Flush() {
    Store& store = Use<Store>();
    // All that one action saves is written in one transaction, however many flushes it asks for on its way: what a
    // crash leaves is the action whole or not at all. The files that the frame wrote beside the store come first.
    // Once the app quits, the process may end before the frame does.
    if (World::Current().IsInFrame() && !World::Current().HasQuit()) {
        store.commitDue = true;
        return store.writable;
    }
    return store.Commit();
}

bool IsWritable() {
    return Use<Store>().writable;
}

bool CanSave() {
    return Use<Store>().Reopen();
}

void Checkpoint() {
    Store& store = Use<Store>();
    if (!store.database) return;
    try {
        store.database->Checkpoint();
        if (!store.values.empty()) DataFolder::MarkSaved(FileName);
    } catch (const StorageError&) {
        // The journal still holds all, as when the disk is full; the next checkpoint tries again.
    }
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
