/*
 * Runs the game on data folders that hold damaged files, odd files or a store that may not change,
 * or on a disk without room, and checks what is set aside, what the player is told and what
 * progress survives. A test lays out or spoils the folder, boots the game, acts by taps, and then
 * reads toasts, prefs, coins, events or the files themselves. Where a kill stands in place of a
 * quit, whatever is found afterwards must have been saved before the game ended. A full disk is
 * feigned by a limit on file size, which a launched game inherits from the test.
 */
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "play/play_test.h"
#include "support/odd_files.h"

namespace {

namespace fs = std::filesystem;
using Testing::Json;

/// Keeps the next launch from logging the component types that the play tests share: a file that a test lets no run
/// write could not take them.
class WithoutCensus {
public:
    // The value is copied before the variable is unset, as the pointer from getenv need not stay
    // valid after that. An unset variable and an empty one both give an empty log, and neither is
    // put back.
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
    // Enough for the first colour at 200 and the next at 300, so a refused sale is never for want
    // of coins.
    static constexpr const char* FullShop = R"({"Zendral.Currency.Current": 999})";
    /// For a launch that could hang: a game that waits on an odd file does not run at all, and one that a busy
    /// machine or the sanitizers slow runs on, if slowly. The disk may stall it a while as it syncs.
    static constexpr float HangSeconds = 10;

    /// Boots on the map with coins to spend, able to fill the disk.
    void BootToSpend(const std::string& errors = {}) {
        // A write past the file size limit raises SIGXFSZ, which by default ends the process; once
        // it is ignored, the write fails with an error instead. An ignored signal stays ignored in
        // a program launched from here, so this must come before Boot.
        std::signal(SIGXFSZ, SIG_IGN);
        // Lives until the function returns, so the variable is back for launches after this one.
        const WithoutCensus census;
        Boot({.level = 4, .prefs = FullShop, .errorOutput = errors});
        OpenTheShop();
    }
    void OpenTheShop() {
        Tap("Shop");
        Wait(0.5f);
    }
    /// The colour worn, as the shop tells it on closing.
    Json WornColor() {
        // Closing the shop is what sends the event, so the game is left on the map and a test that
        // goes on shopping must open the shop again. The first event still waiting is the one
        // read: a closing that nobody took earlier would answer in its place.
        Tap("Map");
        Wait(1);
        return TakeEvents("analytics", "CloseShopWith").at(0)["properties"]["color"];
    }
    // With a limit of 0 even overwriting bytes that a file already has is refused, while reading,
    // renaming and removing still work.
    void FillTheDisk() { LimitFileSize(0); }
    void MakeRoom() { LimitFileSize(RLIM_INFINITY); }
    void SaveLevel12() {
        // Ended by a quit, the level lies in prefs.db itself, so a test may replace or lose the
        // journal without losing the 12.
        Boot({.level = 12});
        Quit();
    }
    /// The journal keeps it, and the file alone does not.
    void SaveLevel12AndKill() {
        Boot({.level = 12});
        Kill();
    }
    /// On a disk where no file of the game may grow past a page: the store cannot take a change, nor its journal a
    /// frame, though the shop's files fit.
    void BootOnAFullDisk() {
        rlimit usual;
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit is lowered. A process without privileges could not raise the hard
        // one again, and neither the restoring below nor MakeRoom could then undo this.
        const rlimit full{4096, usual.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        const WithoutCensus census;
        setrlimit(RLIMIT_FSIZE, &full);
        Boot();
        // Gives the test its own limit back; the game already launched keeps the 4096 bytes that
        // it inherited until MakeRoom.
        setrlimit(RLIMIT_FSIZE, &usual);
    }
    /// From the map, on to the next level.
    void WinALevel() {
        Tap("Play");
        WaitForScene(LevelScene);
        // A failed ASSERT leaves only this helper: the onward step is skipped, but the calling
        // test runs on.
        ASSERT_EQ(Play(), "won");
        GoOnward();
    }
    /// What the player was told in a toast.
    bool Told(const std::string& part) {
        // Looks once, after a short wait for the toast to appear. Before looking for the same
        // words a second time, a test must wait until the first toast is gone.
        Wait(0.2f);
        return Shows(part);
    }
    std::string Path(const std::string& name) const { return DataPath() + "/" + name; }
    static std::optional<std::string> Read(const std::string& path) { return Engine::Files::Read(path); }
};

TEST_F(SavedFilesTest, ADamagedStoreIsSetAsideAndThePlayerIsTold) {
    fs::create_directories(DataPath());
    // Such bytes lack the header with which an SQLite file begins. Replace gives something that
    // counts as true when it fails, hence ASSERT_FALSE.
    ASSERT_FALSE(Engine::Files::Replace(Path("prefs.db"), std::string(4096, 'x')));
    Boot();
    EXPECT_TRUE(Told("Your saved game could not be read"));
    EXPECT_EQ(Read(Path("prefs.db.unreadable-1")), std::string(4096, 'x'));
    TakeEvents("log");
}

TEST_F(SavedFilesTest, AnOddFileWhereTheGameWritesIsSetAsideWithoutAHangAndPlayGoesOn) {
    // SQLite itself opens the three names that follow prefs.db with a dash, so an odd file there
    // meets the library and not just the game's own code.
    for (const char* file :
         {"analytics.jsonl", "prefs.db-journal", "prefs.db-wal", "prefs.db-shm", "ITEM_SAVE.json.new"}) {
        for (const Testing::OddFiles::Kind kind : Testing::OddFiles::Kinds) {
            SCOPED_TRACE(fmt::format("{} in the place of {}", Testing::OddFiles::NameOf(kind), file));
            // An empty folder for each pair, or the number after "unreadable" would count on from
            // the pair before and the level would start at 13.
            fs::remove_all(DataPath());
            // What the journal holds is not lost unless the journal itself is replaced.
            if (std::string_view(file) == "prefs.db-wal")
                SaveLevel12();
            else
                SaveLevel12AndKill();
            Testing::OddFiles::Make(Path(file), kind);

            Boot({.hangSeconds = HangSeconds});
            EXPECT_FALSE(Told("Progress cannot be saved"));
            EXPECT_EQ(Pref(LevelKey), Json(12));
            WinALevel();
            // Pausing makes the game save its shop files, so that even a name used only while
            // saving has been met before the check.
            Do("pause");
            // symlink_status looks at the entry itself; following a link that leads nowhere would
            // report the file as not found.
            EXPECT_NE(fs::symlink_status(Path(file) + ".unreadable-1").type(), fs::file_type::not_found)
                << "kept aside";
            // A kill gives no chance to save on the way out, so the 13 read below was already on
            // the disk.
            Kill();
            Boot({.hangSeconds = HangSeconds});
            EXPECT_EQ(Pref(LevelKey), Json(13)) << "saved";
            TakeEvents("log");
        }
    }
}

TEST_F(SavedFilesTest, AStoreOrShopFileLeftEmptyWhereASaveWasIsSetAsideAndThePlayerIsTold) {
    const struct {
        const char* file;
        const char* told;
    } cases[] = {
        {"prefs.db", "Your saved game could not be read"},
        {"ITEM_SAVE.json", "Some saved skins could not be read"},
    };
    for (const auto& [file, told] : cases) {
        SCOPED_TRACE(file);
        fs::remove_all(DataPath());
        Boot({.level = 12});
        // The shop saves its files as the game pauses.
        Do("pause");
        Quit();
        // SQLite takes a file of no bytes for a new, empty database and reports no error, so the
        // loss shows only if the game looks for it.
        fs::resize_file(Path(file), 0);
        Boot();
        EXPECT_TRUE(Told(told));
        EXPECT_TRUE(fs::exists(Path(file) + ".unreadable-1"));
        TakeEvents("log");
    }
}

TEST_F(SavedFilesTest, AWonLevelIsInTheStoresFileAloneOnceTheLevelEnds) {
    SaveLevel12();
    Boot();
    WinALevel();
    sqlite3* store = nullptr;
    // With immutable=1 SQLite takes the file as unchanging and ignores locks and the write-ahead
    // log, so it sees prefs.db alone even while the game runs. The option is read from the name
    // only because SQLITE_OPEN_URI is given.
    ASSERT_EQ(sqlite3_open_v2(("file:" + Path("prefs.db") + "?immutable=1").c_str(), &store,
                              SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr),
              SQLITE_OK);
    sqlite3_stmt* select = nullptr;
    const std::string sql = fmt::format("SELECT value FROM prefs WHERE key = '{}'", LevelKey);
    ASSERT_EQ(sqlite3_prepare_v2(store, sql.c_str(), -1, &select, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_step(select), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(select, 0), 13) << "not only in the journal";
    sqlite3_finalize(select);
    sqlite3_close(store);
}

TEST_F(SavedFilesTest, NothingIsSoldWhileTheStoreCannotBeWrittenAndAllIsSavedOnceItCan) {
    // Each case is a way to boot with an unwritable store and a way to mend it under the running
    // game, with no new launch between.
    const struct {
        const char* name;
        std::function<void()> boot;
        std::function<void()> mend;
    } cases[] = {
        {"a full disk", [this] { BootOnAFullDisk(); }, [this] { MakeRoom(); }},
        {"a store that may not be changed",
         [this] {
             // Set before the boot, so that the game never gets to write the store. The flag also
             // bars removing the file, so it has to be cleared by the mending step before the
             // folder can be emptied.
             if (!Testing::OddFiles::SetImmutable(Path("prefs.db"), true))
                 GTEST_SKIP() << "The file system here has no files that may not be changed";
             Boot();
         },
         [this] { ASSERT_TRUE(Testing::OddFiles::SetImmutable(Path("prefs.db"), false)); }},
    };
    for (const auto& [name, boot, mend] : cases) {
        SCOPED_TRACE(name);
        // On the first round no game runs yet, and Quit has to bear that.
        Quit();
        fs::remove_all(DataPath());
        // Lays down a good save of level 4 and 999 coins while the store can still be written; the
        // boot that follows is given neither and must find them there.
        Boot({.level = 4, .prefs = FullShop});
        Quit();
        boot();
        // GTEST_SKIP returns only from the lambda that holds it, so the loop has to ask and leave
        // by itself.
        if (IsSkipped()) return;
        EXPECT_TRUE(Told("Progress cannot be saved"));
        // Lets the toast of the boot go, or it would pass for the answer to the tap on Unlock.
        Wait(3);
        OpenTheShop();
        Tap("Unlock");
        EXPECT_TRUE(Told("Progress cannot be saved")) << "when refused";
        Wait(3);
        EXPECT_EQ(Coins(), 999);

        mend();
        Tap("Unlock");
        Wait(1);
        Tap("Map");
        WinALevel();
        TakeEvents("log");
        Kill();
        Boot();
        EXPECT_EQ(Pref(LevelKey), Json(5)) << "won once it could be saved";
        OpenTheShop();
        // The price is 200 with no colour bought and 300 after one, so this shows that the second
        // tap alone bought something.
        EXPECT_TRUE(Shows("Unlock 300")) << "one colour is owned, bought once it could be saved";
    }
}

TEST_F(SavedFilesTest, AFullDiskStartsFromTheSaveAndThePlayerIsTold) {
    SaveLevel12();
    BootOnAFullDisk();
    EXPECT_TRUE(Told("Progress cannot be saved"));
    EXPECT_EQ(Pref(LevelKey), Json(12));
    // Makes the game try to save while the limit still holds: the failure must not spoil the 12
    // already stored.
    Do("pause");
    // The analytics log and the shop's files cannot grow either.
    TakeEvents("log");
    Quit();
    Boot();
    EXPECT_EQ(Pref(LevelKey), Json(12));
}

TEST_F(SavedFilesTest, ADamagedShopFileIsKeptAsideAndThePlayerIsTold) {
    fs::create_directories(DataPath());
    // The word null is valid JSON, so a check that the file merely parses would let it through.
    ASSERT_FALSE(Engine::Files::Replace(Path("ITEM_SAVE.json"), "null"));
    Boot();
    EXPECT_TRUE(Told("Some saved skins could not be read"));
    EXPECT_EQ(Read(Path("ITEM_SAVE.json.unreadable-1")), "null");
    Quit();
    Boot();
    EXPECT_FALSE(Told("could not be read")) << "once";
    // A second file aside would mean that the first launch left a bad one in place and it was set
    // aside again.
    EXPECT_FALSE(fs::exists(Path("ITEM_SAVE.json.unreadable-2")));
    TakeEvents("log");
}

TEST_F(SavedFilesTest, AFileThatIsNoPlainFileIsSetAsideWithoutAHangAndThePlayerIsTold) {
    // The type is kept to make the entry and, later, to check that the very same kind was moved
    // aside. Opening a fifo to read blocks until someone writes to it, which is where a game could
    // hang.
    const struct {
        const char* file;
        fs::file_type type;
        const char* told;
        /// Where a link leads.
        const char* target = "";
    } cases[] = {
        {"ITEM_SAVE.json", fs::file_type::directory, "Some saved skins could not be read"},
        {"PRESELECTED_ITEM_SAVE.json", fs::file_type::fifo, "Some saved skins could not be read"},
        // It would run the memory out.
        {"ITEM_SAVE.json", fs::file_type::symlink, "Some saved skins could not be read", "/dev/zero"},
        {"prefs.db", fs::file_type::fifo, "Your saved game could not be read"},
        {"prefs.db", fs::file_type::symlink, "Your saved game could not be read", "prefs.db"},
    };
    for (const auto& [file, type, told, target] : cases) {
        SCOPED_TRACE(fmt::format("{} a {}", file, int(type)));
        Quit();
        fs::remove_all(DataPath());
        fs::create_directories(DataPath());
        const std::string path = Path(file);
        if (type == fs::file_type::directory) fs::create_directory(path);
        if (type == fs::file_type::fifo) {
            ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
        }
        // A relative target is resolved from the link's own folder, so the link prefs.db to
        // "prefs.db" leads to itself and can never be opened.
        if (type == fs::file_type::symlink) fs::create_symlink(target, path);

        Boot({.level = 4, .hangSeconds = HangSeconds});
        EXPECT_TRUE(Told(told));
        EXPECT_EQ(fs::symlink_status(path + ".unreadable-1").type(), type);
        EXPECT_EQ(fs::symlink_status(path).type(), fs::file_type::regular) << "written anew";
    }
}

TEST_F(SavedFilesTest, ALinkInThePlaceOfTheAnalyticsLogIsSetAsideAndWhatItLeadsToIsLeftAlone) {
    const Engine::Files::TemporaryFolder elsewhere;
    const std::string theirs = elsewhere.Path() + "/notes.txt";
    ASSERT_FALSE(Engine::Files::Replace(theirs, "theirs\n"));
    fs::create_directories(DataPath());
    // Appending through this link would write into a file outside the data folder.
    fs::create_symlink(theirs, Path("analytics.jsonl"));

    Boot();
    Do("pause");
    EXPECT_EQ(Read(theirs), "theirs\n");
    EXPECT_EQ(fs::read_symlink(Path("analytics.jsonl.unreadable-1")), theirs) << "kept aside";
    EXPECT_EQ(fs::symlink_status(Path("analytics.jsonl")).type(), fs::file_type::regular);
    // The launch's first event is in the new log, so setting the link aside did not cost it.
    EXPECT_NE(Read(Path("analytics.jsonl")).value_or("").find("game_started"), std::string::npos);
    TakeEvents("log");
}

TEST_F(SavedFilesTest, AStoreCutShortOrWithoutItsKeyIsSetAsideAndThePlayerIsTold) {
    const struct {
        const char* name;
        std::function<void(const std::string&)> spoil;
    } cases[] = {
        {"cut by a byte", [](const std::string& store) { fs::resize_file(store, fs::file_size(store) - 1); }},
        {"its table without the key",
         [](const std::string& store) {
             // Rebuilds prefs with the same rows but a column called name in place of key. The
             // database stays sound in itself, and only a query for key fails.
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
        // Read before the boot, which moves the file away. A cut of one byte leaves a length that
        // is no whole number of pages, such as 8191 for 8192.
        const std::optional<std::string> spoiled = Read(Path("prefs.db"));

        Boot();
        EXPECT_TRUE(Told("Your saved game could not be read"));
        // Compared inside EXPECT_TRUE, so that a failure does not print the whole database.
        EXPECT_TRUE(Read(Path("prefs.db.unreadable-1")) == spoiled) << "kept as it was";
        EXPECT_NE(Pref(LevelKey), Json(12));
        Quit();
    }
}

TEST_F(SavedFilesTest, ASkinIsNotSoldWhileTheDiskIsFullAndIsOnceThereIsRoom) {
    // The game's complaints about the disk may find no room either.
    for (const char* errors : {"", "/dev/full"}) {
        SCOPED_TRACE(errors);
        Quit();
        fs::remove_all(DataPath());
        BootToSpend(errors);
        // Filled only after the boot, unlike in BootOnAFullDisk: the game has started well and
        // first meets the failure when it sells.
        FillTheDisk();
        Tap("Unlock");
        EXPECT_TRUE(Told("Progress cannot be saved"));
        Wait(3);
        EXPECT_EQ(Coins(), 999) << "refused";
        EXPECT_THAT(TakeEvents("analytics", "shop_payment"), testing::IsEmpty()) << "no payment is reported";
        MakeRoom();
        // Pausing with room again is a chance to save, and the refused sale must not slip into the
        // store then.
        Do("pause");
        Do("resume");
        TakeEvents("log");
        Kill();
        Boot({.errorOutput = errors});
        OpenTheShop();
        EXPECT_TRUE(Shows("Unlock 200")) << "what was refused is not owned once there is room";

        Tap("Unlock");
        Wait(1);
        EXPECT_THAT(TakeEvents("analytics", "shop_payment"), testing::SizeIs(1));
        Kill();
        Boot();
        OpenTheShop();
        EXPECT_EQ(Coins(), 999 - 200);
        EXPECT_TRUE(Shows("Unlock 300")) << "the colour bought is owned";
    }
}

TEST_F(SavedFilesTest, AChoiceThatAFullDiskKeptFromTheShopsFileIsSavedOnceThereIsRoom) {
    BootToSpend();
    Tap("Unlock");
    Wait(3);
    const Json bought = WornColor();
    // Were the bought colour the classic one, choosing the classic below would change nothing and
    // prove nothing.
    ASSERT_NE(bought, Json("Skin_Classic_1"));
    OpenTheShop();
    FillTheDisk();
    Tap("Classic");
    Wait(0.5f);
    // Room returns only after the choice has failed to reach the file, so the game must still hold
    // it and write it later, by the quit at the latest.
    MakeRoom();
    TakeEvents("log");
    Quit();

    Boot();
    OpenTheShop();
    EXPECT_EQ(WornColor(), Json("Skin_Classic_1"));
}

}  // namespace
