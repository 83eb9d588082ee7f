#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "play/play_test.h"

namespace {

namespace fs = std::filesystem;
using Testing::Json;

/// Keeps the next launch from logging the component types that the play tests share: a file that a test lets no run
/// write could not take them.
class WithoutCensus {
public:
    WithoutCensus() : log(std::getenv(Variable) ? std::getenv(Variable) : "") { unsetenv(Variable); }
    ~WithoutCensus() {
        if (!log.empty()) setenv(Variable, log.c_str(), 1);
    }

private:
    static constexpr const char* Variable = "GONFLO_COMPONENT_LOG";
    const std::string log;
};

/// A data folder that holds something that the game did not write, or that it can read but not write.
class SavedFilesTest : public Testing::PlayTest {
protected:
    static constexpr const char* FullShop = R"({"Zendral.Currency.Current": 999})";

    /// Boots on the map with coins to spend, able to fill the disk.
    void BootToSpend() {
        std::signal(SIGXFSZ, SIG_IGN);
        const WithoutCensus census;
        Boot({.level = 4, .prefs = FullShop});
        OpenTheShop();
    }
    void OpenTheShop() {
        Tap("Shop");
        Wait(0.5f);
    }
    /// The colour worn, as the shop tells it on closing.
    Json WornColor() {
        Tap("Map");
        Wait(1);
        return TakeEvents("analytics", "CloseShopWith").at(0)["properties"]["color"];
    }
    void FillTheDisk() { LimitFileSize(0); }
    void MakeRoom() { LimitFileSize(RLIM_INFINITY); }
    void SaveLevel12() {
        Boot({.level = 12});
        Quit();
    }
    /// What the player was told in a toast.
    bool Told(const std::string& part) {
        Wait(0.2f);
        return Shows(part);
    }
    std::string Path(const std::string& name) const { return DataPath() + "/" + name; }
    static std::optional<std::string> Read(const std::string& path) { return Engine::Files::Read(path); }
};

TEST_F(SavedFilesTest, ADamagedStoreIsSetAsideAndThePlayerIsTold) {
    fs::create_directories(DataPath());
    ASSERT_FALSE(Engine::Files::Replace(Path("prefs.db"), std::string(4096, 'x')));
    Boot();
    EXPECT_TRUE(Told("Your saved game could not be read"));
    EXPECT_EQ(Read(Path("prefs.db.unreadable-1")), std::string(4096, 'x'));
    TakeEvents("log");
}

TEST_F(SavedFilesTest, AStoreWhoseJournalCannotBeOpenedIsPlayedFromButNeverWritten) {
    for (const char* journal : {"prefs.db-wal", "prefs.db-shm"}) {
        SCOPED_TRACE(journal);
        fs::remove_all(DataPath());
        SaveLevel12();
        fs::create_directory(Path(journal));
        const std::optional<std::string> before = Read(Path("prefs.db"));

        Boot();
        EXPECT_TRUE(Told("Progress cannot be saved"));
        EXPECT_EQ(Pref(LevelKey), Json(12));
        Tap("Play");
        WaitForScene(LevelScene);
        ASSERT_EQ(Play(), "won");
        Quit();
        EXPECT_EQ(Read(Path("prefs.db")), before);
        EXPECT_FALSE(fs::exists(Path("prefs.db.unreadable-1")));

        fs::remove(Path(journal));
        Boot();
        EXPECT_EQ(Pref(LevelKey), Json(12)) << "the saved game as it was";
        EXPECT_FALSE(Told("Progress cannot be saved"));
        TakeEvents("log");
    }
}

TEST_F(SavedFilesTest, AFullDiskStartsFromTheSaveAndThePlayerIsTold) {
    SaveLevel12();
    // No file of the game may grow past a page: the store cannot take a change, nor its journal a frame.
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{4096, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    // The log of the component types that the play tests share is a file that could not grow either.
    const char* census = std::getenv("GONFLO_COMPONENT_LOG");
    const std::string censusLog = census ? census : "";
    unsetenv("GONFLO_COMPONENT_LOG");
    setrlimit(RLIMIT_FSIZE, &full);
    Boot();
    setrlimit(RLIMIT_FSIZE, &usual);
    if (!censusLog.empty()) setenv("GONFLO_COMPONENT_LOG", censusLog.c_str(), 1);

    EXPECT_TRUE(Told("Progress cannot be saved"));
    EXPECT_EQ(Pref(LevelKey), Json(12));
    Do("pause");
    // The analytics log and the shop's files cannot grow either.
    TakeEvents("log");
    Quit();
    Boot();
    EXPECT_EQ(Pref(LevelKey), Json(12));
}

TEST_F(SavedFilesTest, ADamagedShopFileIsKeptAsideAndThePlayerIsTold) {
    fs::create_directories(DataPath());
    ASSERT_FALSE(Engine::Files::Replace(Path("ITEM_SAVE.json"), "null"));
    Boot();
    EXPECT_TRUE(Told("Some saved skins could not be read"));
    EXPECT_EQ(Read(Path("ITEM_SAVE.json.unreadable-1")), "null");
    Quit();
    Boot();
    EXPECT_FALSE(Told("could not be read")) << "once";
    EXPECT_FALSE(fs::exists(Path("ITEM_SAVE.json.unreadable-2")));
    TakeEvents("log");
}

TEST_F(SavedFilesTest, AFileThatIsNoPlainFileIsSetAsideWithoutAHangAndThePlayerIsTold) {
    const struct {
        const char* file;
        fs::file_type type;
        const char* told;
    } cases[] = {
        {"ITEM_SAVE.json", fs::file_type::directory, "Some saved skins could not be read"},
        {"PRESELECTED_ITEM_SAVE.json", fs::file_type::fifo, "Some saved skins could not be read"},
        {"ITEM_SAVE.json", fs::file_type::symlink, "Some saved skins could not be read"},
        {"prefs.db", fs::file_type::fifo, "Your saved game could not be read"},
    };
    for (const auto& [file, type, told] : cases) {
        SCOPED_TRACE(fmt::format("{} a {}", file, int(type)));
        Quit();
        fs::remove_all(DataPath());
        fs::create_directories(DataPath());
        const std::string path = Path(file);
        if (type == fs::file_type::directory) fs::create_directory(path);
        if (type == fs::file_type::fifo) {
            ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
        }
        // It would run the memory out.
        if (type == fs::file_type::symlink) fs::create_symlink("/dev/zero", path);

        Boot({.level = 4});
        EXPECT_TRUE(Told(told));
        EXPECT_EQ(fs::symlink_status(path + ".unreadable-1").type(), type);
        EXPECT_EQ(fs::symlink_status(path).type(), fs::file_type::regular) << "written anew";
    }
}

TEST_F(SavedFilesTest, AStoreCutShortOrWithoutItsKeyIsSetAsideAndThePlayerIsTold) {
    const struct {
        const char* name;
        std::function<void(const std::string&)> spoil;
    } cases[] = {
        {"cut by a byte", [](const std::string& store) { fs::resize_file(store, fs::file_size(store) - 1); }},
        {"its table without the key",
         [](const std::string& store) {
             sqlite3* database = nullptr;
             ASSERT_EQ(sqlite3_open(store.c_str(), &database), SQLITE_OK);
             EXPECT_EQ(sqlite3_exec(database,
                                    "CREATE TABLE keyless (name TEXT PRIMARY KEY, value) WITHOUT ROWID;"
                                    "INSERT INTO keyless SELECT key, value FROM prefs; DROP TABLE prefs;"
                                    "ALTER TABLE keyless RENAME TO prefs",
                                    nullptr, nullptr, nullptr),
                       SQLITE_OK);
             sqlite3_close(database);
         }},
    };
    for (const auto& [name, spoil] : cases) {
        SCOPED_TRACE(name);
        fs::remove_all(DataPath());
        SaveLevel12();
        spoil(Path("prefs.db"));
        const std::optional<std::string> spoiled = Read(Path("prefs.db"));

        Boot();
        EXPECT_TRUE(Told("Your saved game could not be read"));
        EXPECT_TRUE(Read(Path("prefs.db.unreadable-1")) == spoiled) << "kept as it was";
        EXPECT_NE(Pref(LevelKey), Json(12));
        Quit();
    }
}

TEST_F(SavedFilesTest, ASkinIsNotSoldWhileTheDiskIsFullAndIsOnceThereIsRoom) {
    BootToSpend();
    FillTheDisk();
    Tap("Unlock");
    EXPECT_TRUE(Told("Progress cannot be saved"));
    Wait(3);
    EXPECT_EQ(Coins(), 999) << "refused";
    MakeRoom();
    TakeEvents("log");

    Tap("Unlock");
    Wait(1);
    Kill();
    Boot();
    OpenTheShop();
    EXPECT_EQ(Coins(), 999 - 200);
    EXPECT_TRUE(Shows("Unlock 300")) << "the colour bought is owned";
}

TEST_F(SavedFilesTest, AChoiceThatAFullDiskKeptFromTheShopsFileIsSavedOnceThereIsRoom) {
    BootToSpend();
    Tap("Unlock");
    Wait(3);
    const Json bought = WornColor();
    ASSERT_NE(bought, Json("Skin_Classic_1"));
    OpenTheShop();
    FillTheDisk();
    Tap("Classic");
    Wait(0.5f);
    MakeRoom();
    TakeEvents("log");
    Quit();

    Boot();
    OpenTheShop();
    EXPECT_EQ(WornColor(), Json("Skin_Classic_1"));
}

}  // namespace
