#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

#include "engine/storage/data_folder.h"

struct sqlite3;

namespace Engine {

/// The file behind `Prefs`. Every failure is thrown as a `StorageError`.
class PrefsDatabase {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// The fault lies in the file itself, unlike a full disk, so trying again later is of no use.
    class Unreadable : public StorageError {
    public:
        using StorageError::StorageError;
    };

    enum class Access {
        /// Opens the file, or makes it.
        ReadWrite,
        /// Reads the file as it stands, journal and all.
        ReadOnly,
        /// Reads the file and its journal without the file of shared memory beside them, as when a full disk cannot
        /// take that file. Nothing is written.
        InMemoryIndex,
        /// Reads the file alone, as when its journal cannot be opened; anything still in the journal is not seen.
        FileOnly,
    };

    /// A folder, a pipe or a link that leads nowhere in the place of a journal is moved aside first, with a warning.
    explicit PrefsDatabase(const std::string& path, Access access = Access::ReadWrite);

    Values Load();
    /// Whether a change could be stored now: false for a file, a folder or a journal that refuse to be written.
    /// A disk that is full is only found out by a `Save`.
    bool CanWrite();
    /// In one transaction, stores each of `changed` that is in `values` and deletes the others.
    void Save(const Values& values, const std::set<std::string>& changed);

    /// Folds the journal into the file and empties it, so that the file alone holds the store.
    void Checkpoint();

    /// Renames the file and its journal to a name that is still free, and returns that name.
    static std::string MoveAside(const std::string& path);

private:
    class Statement;

    void Execute(const char* sql);
    int Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace Engine
