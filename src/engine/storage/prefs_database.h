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

    /// Opens the file, or makes it.
    explicit PrefsDatabase(const std::string& path);

    Values Load();
    /// In one transaction, stores each of `changed` that is in `values` and deletes the others.
    void Save(const Values& values, const std::set<std::string>& changed);

    /// Renames the file and its journal to a name that is still free, and returns that name.
    static std::string MoveAside(const std::string& path);

private:
    class Statement;

    void Execute(const char* sql);
    int Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace Engine
