#include "engine/storage/prefs_database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/core/log.h"

namespace Engine {
namespace {

/// A path as the part of a URI that names the file.
std::string Escaped(const std::string& path) {
    std::string escaped;
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#')
            escaped += fmt::format("%{:02X}", int(static_cast<unsigned char>(c)));
        else
            escaped += c;
    }
    return escaped;
}

/// The store begins with a header of this size, which gives the size of a page and the number of pages.
constexpr std::size_t HeaderBytes = 100;
constexpr std::string_view HeaderStart("SQLite format 3\0", 16);

std::uint32_t BigEndian(const unsigned char* bytes, int count) {
    std::uint32_t value = 0;
    for (int index = 0; index < count; ++index) value = value << 8 | bytes[index];
    return value;
}

/// What SQLite keeps beside the store while it writes. None holds anything that a folder, a pipe or a link could stand
/// for, so such a thing is moved out of the way; left there, it would hang the launch or hide what the journal holds.
constexpr const char* Journals[] = {"-journal", "-wal", "-shm"};

void MoveOddJournalsAside(const std::string& path) {
    for (const char* suffix : Journals) {
        const std::string journal = path + suffix;
        if (!Files::IsOdd(journal)) continue;
        const std::string aside = Files::FreeNameBeside(journal);
        std::error_code error;
        std::filesystem::rename(journal, aside, error);
        if (error)
            throw StorageError(fmt::format("its journal {} is not a regular file: {}", journal, error.message()));
        Log::Warning("{} is not a regular file, and is kept as {}", journal, aside);
    }
}

/// Refuses what SQLite would wait on or read wrongly. A pipe would hang the launch, and a file that was cut short
/// passes SQLite's checks and reads as one with fewer rows, which the next flush would then make true.
void CheckFile(const std::string& path, PrefsDatabase::Access access) {
    if (Files::IsOdd(path)) throw PrefsDatabase::Unreadable("it is not a regular file");
    const bool withJournal = access != PrefsDatabase::Access::FileOnly;
    if (withJournal) MoveOddJournalsAside(path);

    // A journal that holds pages makes the file alone no measure of the store.
    std::error_code missing;
    if (withJournal && std::filesystem::file_size(path + "-wal", missing) > 0 && !missing) return;
    std::ifstream file(path, std::ios::binary);
    unsigned char header[HeaderBytes];
    if (!file.read(reinterpret_cast<char*>(header), HeaderBytes) ||
        std::string_view(reinterpret_cast<const char*>(header), HeaderStart.size()) != HeaderStart)
        return;
    const std::uint32_t pageBytes = BigEndian(header + 16, 2) == 1 ? 65536 : BigEndian(header + 16, 2);
    const std::uintmax_t fileBytes = std::filesystem::file_size(path, missing);
    if (missing || pageBytes == 0) return;
    // The count of pages holds only while the change counter beside it agrees with the one that it was written with.
    const bool pagesKnown = std::equal(header + 24, header + 28, header + 92);
    if (fileBytes % pageBytes != 0 || (pagesKnown && std::uintmax_t(BigEndian(header + 28, 4)) * pageBytes > fileBytes))
        throw PrefsDatabase::Unreadable("the file is cut short");
}

}  // namespace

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
            // A value beyond an int, from a file that another program wrote, is read as the nearest that fits.
            case SQLITE_INTEGER:
                return int(std::clamp<sqlite3_int64>(sqlite3_column_int64(handle, column),
                                                     std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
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

PrefsDatabase::PrefsDatabase(const std::string& path, Access access) : connection(nullptr, sqlite3_close) {
    CheckFile(path, access);
    sqlite3* opened = nullptr;
    const std::string uri = "file:" + Escaped(path) +
                            (access == Access::ReadOnly   ? "?mode=ro"
                             : access == Access::FileOnly ? "?immutable=1"
                                                          : "");
    const int flags = (access == Access::ReadWrite       ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                       : access == Access::InMemoryIndex ? SQLITE_OPEN_READWRITE
                                                         : SQLITE_OPEN_READONLY) |
                      SQLITE_OPEN_URI;
    const int result = sqlite3_open_v2(uri.c_str(), &opened, flags, nullptr);
    connection.reset(opened);
    Check(result);
    // Held alone, the store keeps the index of its journal in memory, and never needs the file for it.
    if (access == Access::InMemoryIndex) Execute("PRAGMA locking_mode = EXCLUSIVE");

    // Closing folds the journal into the file, which must not happen to one that turns out to be damaged.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (Statement check(*this, "PRAGMA quick_check(1)"); check.NextRow() && check.Text(0) != "ok")
        throw Unreadable("the file is damaged");
    if (access != Access::ReadWrite) return;
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    Execute(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
}

PrefsDatabase::Values PrefsDatabase::Load() {
    Values values;
    // A file opened only to be read may be new and empty.
    if (Statement table(*this, "SELECT 1 FROM sqlite_master WHERE name = 'prefs'"); !table.NextRow()) return values;
    // Without them nothing can be read, nor would anything be written; other columns may be those of a later version.
    if (Statement columns(*this, "SELECT count(*) FROM pragma_table_info('prefs') WHERE name IN ('key', 'value')");
        columns.NextRow() && columns.Text(0) != "2")
        throw Unreadable("its table of preferences lacks a key or a value");
    Statement select(*this, "SELECT key, value FROM prefs");
    while (select.NextRow()) values.emplace(select.Text(0), select.Read(1));
    return values;
}

bool PrefsDatabase::CanWrite() {
    if (sqlite3_db_readonly(connection.get(), "main") != 0) return false;
    // A change that is taken back writes nothing, but finds out whether the file, its folder and its journal allow one.
    try {
        Execute("BEGIN IMMEDIATE");
        Execute("INSERT OR REPLACE INTO prefs (key, value) VALUES ('', NULL)");
        Execute("ROLLBACK");
        return true;
    } catch (const StorageError&) {
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
}

void PrefsDatabase::Save(const Values& values, const std::set<std::string>& changed) {
    Execute("BEGIN IMMEDIATE");
    try {
        Statement store(*this, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?, ?)");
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

void PrefsDatabase::Checkpoint() {
    Execute("PRAGMA wal_checkpoint(TRUNCATE)");
}

std::string PrefsDatabase::MoveAside(const std::string& path) {
    const std::string aside = Files::FreeNameBeside(path);

    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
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
        // Only what SQLite finds in the file itself is damage. A journal it cannot open, a folder it cannot write in,
        // or a table it does not expect leaves a file that may hold a whole saved game.
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: throw Unreadable(sqlite3_errmsg(connection.get()));
        default: throw StorageError(sqlite3_errmsg(connection.get()));
    }
}

}  // namespace Engine
