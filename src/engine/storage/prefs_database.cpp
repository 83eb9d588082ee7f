#include "engine/storage/prefs_database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <filesystem>
#include <limits>

namespace Engine {

class PrefsDatabase::Statement {
public:
    Statement(const PrefsDatabase& database, const char* sql) : database(database) {
        database.Check(sqlite3_prepare_v2(database.connection.get(), sql, -1, &handle, nullptr));
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(handle); }

    void Bind(int place, int value) { database.Check(sqlite3_bind_int(handle, place, value)); }
    void Bind(int place, float value) { database.Check(sqlite3_bind_double(handle, place, value)); }
    void Bind(int place, const std::string& value) {
        database.Check(sqlite3_bind_text(handle, place, value.data(), int(value.size()), SQLITE_STATIC));
    }

    bool NextRow() { return database.Check(sqlite3_step(handle)) == SQLITE_ROW; }
    void Run() {
        NextRow();
        sqlite3_reset(handle);
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle, column));
        return text ? std::string(text, sqlite3_column_bytes(handle, column)) : std::string();
    }

    Value Read(int column) const {
        switch (sqlite3_column_type(handle, column)) {
            case SQLITE_INTEGER: return sqlite3_column_int(handle, column);
            case SQLITE_FLOAT: return float(sqlite3_column_double(handle, column));
            // SQLite stores NaN as null.
            case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();
            default: return Text(column);
        }
    }

private:
    const PrefsDatabase& database;
    sqlite3_stmt* handle = nullptr;
};

PrefsDatabase::PrefsDatabase(const std::string& path) : connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path.c_str(), &opened);
    connection.reset(opened);
    Check(result);

    // Closing folds the journal into the file, which must not happen to one that turns out to be damaged.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (Statement check(*this, "PRAGMA quick_check(1)"); check.NextRow() && check.Text(0) != "ok")
        throw Unreadable("the file is damaged");
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    Execute(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
}

PrefsDatabase::Values PrefsDatabase::Load() {
    Values values;
    Statement select(*this, "SELECT key, value FROM prefs");
    while (select.NextRow()) values.emplace(select.Text(0), select.Read(1));
    return values;
}

void PrefsDatabase::Save(const Values& values, const std::set<std::string>& changed) {
    Execute("BEGIN IMMEDIATE");
    try {
        Statement store(*this, "INSERT OR REPLACE INTO prefs VALUES (?, ?)");
        Statement erase(*this, "DELETE FROM prefs WHERE key = ?");
        for (const std::string& key : changed) {
            const auto entry = values.find(key);
            Statement& statement = entry == values.end() ? erase : store;
            statement.Bind(1, key);
            if (entry != values.end()) std::visit([&](const auto& value) { store.Bind(2, value); }, entry->second);
            statement.Run();
        }
        Execute("COMMIT");
    } catch (const StorageError&) {
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::string PrefsDatabase::MoveAside(const std::string& path) {
    std::string aside;
    int attempt = 0;
    do aside = fmt::format("{}.unreadable-{}", path, ++attempt);
    while (std::filesystem::exists(aside));

    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::error_code error;
        std::filesystem::rename(path + suffix, aside + suffix, error);
        if (error && error != std::errc::no_such_file_or_directory)
            throw StorageError(fmt::format("it cannot be read, nor moved aside: {}", error.message()));
    }
    return aside;
}

void PrefsDatabase::Execute(const char* sql) {
    Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr));
}

int PrefsDatabase::Check(int result) const {
    switch (result) {
        case SQLITE_OK:
        case SQLITE_ROW:
        case SQLITE_DONE: return result;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_CANTOPEN:
        case SQLITE_ERROR: throw Unreadable(sqlite3_errmsg(connection.get()));
        default: throw StorageError(sqlite3_errmsg(connection.get()));
    }
}

}  // namespace Engine
