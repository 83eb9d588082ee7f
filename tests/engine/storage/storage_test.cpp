/*
 * Drives preferences and data files through launches, kills, damage and refused writes, in a
 * temporary folder. A launch ends the world before, builds a new one, opens the folder and then
 * the preferences, so a second launch within a test shows what reached the disk. The levels of log
 * entries gather in a list that each launch empties, while storage notices are taken from a queue
 * of their own. Tests that damage the store do so while no world is open, by file operations or by
 * SQL over a separate connection, and the next launch has to cope.
 */
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/platform/display_loss.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/storage/resources.h"
#include "engine/storage/storage_notices.h"
#include "support/odd_files.h"
#include "support/stall_watch.h"
#include "support/world_test.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

/// Ends the test in seconds, with the process, should it hang: a wait on an odd file leaves it standing still, where
/// a busy machine only slows it.
class HangGuard {
public:
    // gettid() is evaluated in the capture, on the thread that builds the guard. Inside the
    // lambda's body it would name the watcher's own thread, which never stands still.
    HangGuard()
        : watcher([watch = Testing::StallWatch(getpid(), HangSeconds, gettid())](std::stop_token stop) mutable {
              // The jthread's destructor requests the stop and joins, so leaving the guarded scope
              // waits for about one sleep of 100 ms at most.
              while (!stop.stop_requested()) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(100));
                  if (!watch.Stalled()) continue;
                  std::fputs("The test has stood still: it waits on what never comes\n", stderr);
                  // A thread blocked in a system call cannot be unwound from here, so the whole
                  // process has to go.
                  std::abort();
              }
          }) {}

private:
    static constexpr float HangSeconds = 10;

    std::jthread watcher;
};

/// Launches worlds one after another on the same data folder.
class Storage : public testing::Test {
protected:
    void Launch() {
        // The old world must be gone before the new one is built, so that two never have the store
        // open at once.
        world.reset();
        world.emplace();
        // Cleared after the old world has ended, so nothing it logged while closing carries over
        // to this launch.
        complaints.clear();
        // Subscribed before the folder and the store are opened, since tests expect the warnings
        // that opening them gives.
        Log::Written().Subscribe(*world, [this](const Log::Entry& entry) { complaints.push_back(entry.level); });
        DataFolder::Open(folder.Path());
        Prefs::Open();
    }

    /// Flushes ever higher counts, and reports each once it is flushed.
    [[noreturn]] void CountUntilKilled(int reports) {
        Launch();
        // Goes on from the count found in the store, so the numbers keep rising from one killed
        // child to the next.
        for (int count = Prefs::GetInt("count") + 1;; ++count) {
            Prefs::SetInt("count", count);
            // The same number as text, changed within the same flush. Should the two differ after
            // a kill, a flush was stored by halves.
            Prefs::SetString("twin", std::to_string(count));
            // The number is sent only once the flush has returned true, so whatever the parent
            // reads was flushed. _exit leaves without running the exit handlers and destructors
            // that the child inherited from the test program.
            if (!Prefs::Flush() || write(reports, &count, sizeof count) < 0) _exit(1);
        }
    }

    /// Then the run ends.
    void SaveLevel12InAFreshFolder() {
        // Emptied so that a loop over cases finds nothing of the case before, such as a file set
        // aside that would push the next one to a higher number.
        fs::remove_all(folder.Path());
        fs::create_directories(folder.Path());
        Launch();
        Prefs::SetInt("level", 12);
        Prefs::Flush();
        world.reset();
    }

    /// Then the run ends as a kill would leave it: the journal keeps what was flushed, and the file alone may not.
    void SaveLevel12AsAKillLeavesIt(bool inTheJournal) {
        // With no journal wanted the run ends in the ordinary way, so the level does not depend on
        // prefs.db-wal and that file can be replaced.
        if (!inTheJournal) return SaveLevel12InAFreshFolder();
        fs::remove_all(folder.Path());
        fs::create_directories(folder.Path());
        Launch();
        Prefs::SetInt("level", 12);
        Prefs::Flush();
        Files::TemporaryFolder kept;
        // Copied while the store is still open. Closing the last connection moves the journal into
        // the file and removes it, so the copy is laid back over the folder once the world has
        // ended.
        fs::copy(folder.Path(), kept.Path(), fs::copy_options::overwrite_existing | fs::copy_options::recursive);
        world.reset();
        fs::copy(kept.Path(), folder.Path(), fs::copy_options::overwrite_existing | fs::copy_options::recursive);
        // Checks the setup itself: with an empty journal, the tests built on this would pass
        // without one ever being read.
        ASSERT_GT(fs::file_size(folder.Path() + "/prefs.db-wal"), 0);
    }

    /// Skips the test where the file system cannot do it.
    static void SetImmutable(const std::string& path, bool immutable) {
        // GTEST_SKIP returns from this function alone, so a caller has to ask IsSkipped() before
        // it goes on.
        if (!Testing::OddFiles::SetImmutable(path, immutable))
            GTEST_SKIP() << "The file system here has no files that may not be changed";
    }

    /// Runs SQL on the store as another program would.
    void Tamper(const char* sql) {
        // Used while no world is open, so this is the only connection and the change is complete
        // before the next launch looks.
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open((folder.Path() + "/prefs.db").c_str(), &database), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
        sqlite3_close(database);
    }

    /// Files of the folder, by name.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& file : fs::directory_iterator(folder.Path())) names.insert(file.path().filename());
        return names;
    }

    // Declared before the world and so destroyed after it: the store is closed before its folder
    // is removed.
    Files::TemporaryFolder folder;
    // Levels in the order they were logged since the last launch. It outlives the world too, whose
    // subscription adds to it.
    std::vector<Log::Level> complaints;
    std::optional<World> world;
};

TEST_F(Storage, OnlyFlushedPreferencesComeBackEachWithItsType) {
    Launch();
    Prefs::SetInt("count", -3);
    Prefs::SetFloat("share", 0.1f);
    Prefs::SetString("name", "it's; \"ok\"");
    Prefs::SetInt("gone", 1);
    Prefs::Flush();
    // Deleted after a flush has stored it, so the deletion has to reach the store as well;
    // forgetting the key in memory would bring it back at the next launch.
    Prefs::DeleteKey("gone");
    Prefs::Flush();
    // Ending a world does not flush, so this key must be absent from the comparison below.
    Prefs::SetInt("unflushed", 1);

    Launch();
    EXPECT_EQ(Prefs::ToJson(), Json::Object({{"count", -3}, {"share", 0.1f}, {"name", "it's; \"ok\""}}));
    // The key holds text, so asking for an int gives the fallback of 7 and no attempt at a
    // conversion.
    EXPECT_EQ(Prefs::GetInt("name", 7), 7);
}

TEST_F(Storage, TheFlushesOfAFrameAreOneTransactionAtItsEnd) {
    Launch();
    // Asks over a second connection, which sees committed rows only, where Prefs would also answer
    // from what it has in memory.
    const auto stored = [this](const char* key) {
        sqlite3* database = nullptr;
        sqlite3_open((folder.Path() + "/prefs.db").c_str(), &database);
        sqlite3_stmt* row = nullptr;
        sqlite3_prepare_v2(database, "SELECT 1 FROM prefs WHERE key = ?", -1, &row, nullptr);
        sqlite3_bind_text(row, 1, key, -1, SQLITE_STATIC);
        const bool found = sqlite3_step(row) == SQLITE_ROW;
        sqlite3_finalize(row);
        sqlite3_close(database);
        return found;
    };
    bool storedWithinTheFrame = false;
    world->Schedule(Phase::Tweens, *world, [&] {
        // Keeps the body to a single run, should the phase come round again.
        if (Prefs::HasKey("paid")) return;
        Prefs::SetInt("paid", 1);
        Prefs::Flush();
        // The flush just asked for must not be visible yet: it waits for the end of the frame,
        // where it shares a transaction with the one below.
        storedWithinTheFrame = stored("paid");
        Prefs::SetInt("given", 1);
        Prefs::Flush();
    });
    world->RunFrame(1.f / 60);
    EXPECT_FALSE(storedWithinTheFrame);
    EXPECT_TRUE(stored("paid") && stored("given"));
    EXPECT_FALSE(Prefs::HasUnflushedChanges());
}

TEST_F(Storage, AKillAtAnyMomentLosesNothingThatWasFlushed) {
    // The fixed seed repeats the delays from run to run, though not the exact point the child has
    // reached when it is killed.
    Random random(3);
    for (int round = 0; round < 200; ++round) {
        // A SQLite connection must not be carried across a fork, so the store is closed before the
        // child is made.
        world.reset();
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t game = fork();
        if (game == 0) CountUntilKilled(reports[1]);
        // The parent's copy of the writing end has to be closed, or the read loop below would
        // never see the end of the pipe.
        close(reports[1]);
        // Up to about 8 ms, so the kill may come while the child is still launching or in the
        // midst of a later flush.
        usleep(random.Range(0, 8000));
        kill(game, SIGKILL);
        // Once the child has been waited for, its locks on the store are gone and the launch below
        // cannot meet them.
        waitpid(game, nullptr, 0);
        int flushed = 0;
        // Keeps the last number sent. If the child died before its first report, flushed stays 0
        // and the check on the count passes with any count from 0 up.
        while (read(reports[0], &flushed, sizeof flushed) > 0) {
        }
        close(reports[0]);

        Launch();
        ASSERT_THAT(complaints, testing::IsEmpty());
        // Not an exact match, as the kill can fall between a flush and its report: the store may
        // hold 58 when 57 was the last number read.
        ASSERT_GE(Prefs::GetInt("count"), flushed);
        // The fallback of "0" agrees with the count's own 0 as long as no child has managed a
        // flush.
        ASSERT_EQ(Prefs::GetString("twin", "0"), std::to_string(Prefs::GetInt("count")));
    }
}

TEST_F(Storage, ACorruptStoreIsSetAsideUntouched) {
    Launch();
    Prefs::SetInt("count", 1);
    Prefs::Flush();
    world.reset();
    const std::string rubbish(5000, 'x');
    // Spoils whatever files the run left, not the store alone. Replace gives something that tests
    // as false when it succeeds.
    for (const auto& file : fs::directory_iterator(folder.Path())) ASSERT_FALSE(Files::Replace(file.path(), rubbish));

    Launch();
    EXPECT_THAT(complaints, testing::ElementsAre(Log::Level::Warning));
    EXPECT_THAT(StorageNotices::Take(), testing::ElementsAre(StorageNotices::Notice::SavedGameSetAside));
    EXPECT_FALSE(Prefs::HasKey("count"));
    Prefs::SetInt("count", 2);
    EXPECT_TRUE(Prefs::Flush());
    // The rubbish must survive byte for byte under another name beginning with pref, since
    // prefs.db itself has by now been begun anew by the flush above.
    EXPECT_TRUE(std::ranges::any_of(fs::directory_iterator(folder.Path()), [&](const auto& file) {
        return file.path().filename().string().starts_with("pref") && Files::Read(file.path()) == rubbish;
    }));
}

TEST_F(Storage, AFailedWriteIsReportedAndLosesNothing) {
    Launch();
    DataFolder::Write("shop/items", "old");
    Prefs::SetInt("count", 1);

    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // A soft limit of 0 stops files from growing, as a full disk would. The hard limit is left
    // alone, because an ordinary process could not raise it again.
    const rlimit full{0, usual.rlim_max};
    // By default a write past the limit ends the process with this signal. Ignored, it lets the
    // write fail with an error that the code can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const bool wrote = DataFolder::Write("shop/items", "new");
    const bool flushed = Prefs::Flush();
    setrlimit(RLIMIT_FSIZE, &usual);

    setrlimit(RLIMIT_FSIZE, &full);
    const bool flushedAgain = Prefs::Flush();
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(wrote || flushed || flushedAgain);
    // One failed write and two failed flushes give two errors, not three, as the second flush
    // repeats nothing.
    EXPECT_THAT(complaints, testing::ElementsAre(Log::Level::Error, Log::Level::Error)) << "each once";
    EXPECT_THAT(StorageNotices::Take(), testing::ElementsAre(StorageNotices::Notice::CannotSave));
    // Has to be read before the next flush, which carries out the write that failed and replaces
    // this value.
    EXPECT_EQ(DataFolder::Read("shop/items"), "old");
    EXPECT_TRUE(Prefs::Flush());
    EXPECT_EQ(DataFolder::Read("shop/items"), "new") << "tried again at each flush";

    DataFolder::Write("log", "old\n");
    setrlimit(RLIMIT_FSIZE, &full);
    DataFolder::Write("log", "trimmed\n");
    setrlimit(RLIMIT_FSIZE, &usual);
    // There is room again, but the failed write is still pending. Added straight to the file, the
    // line would follow "old" and then be wiped out when "trimmed" is written at the flush.
    DataFolder::Append("log", "later\n");
    Prefs::Flush();
    EXPECT_EQ(DataFolder::Read("log"), "trimmed\nlater\n") << "what is added follows the write that failed";
    Launch();
    EXPECT_EQ(Prefs::GetInt("count"), 1);
}

TEST_F(Storage, OnlyARegularFileWithinTheBoundIsRead) {
    Launch();
    const std::string path = folder.Path() + "/odd";
    // Things that opening or reading could wait on, never finish or fill memory with. In the last
    // case the comma expression creates the file and then hands on its path, and resizing puts it
    // one byte over the bound.
    const struct {
        const char* name;
        std::function<void()> make;
    } cases[] = {
        {"a folder", [&] { fs::create_directory(path); }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }},
        {"a link to an endless device", [&] { fs::create_symlink("/dev/zero", path); }},
        {"a file beyond the bound", [&] { fs::resize_file((std::ofstream(path), path), DataFolder::MostBytes + 1); }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        fs::remove_all(path);
        make();
        const Files::Reading reading = DataFolder::ReadRegular("odd");
        EXPECT_FALSE(reading.contents);
        EXPECT_FALSE(reading.refusal.empty());
        EXPECT_EQ(DataFolder::KeepAside("odd"), "odd.unreadable-1") << "moved, as it cannot be copied";
        // symlink_status looks at the link itself and not at the device it leads to, so a link
        // left in place would be noticed.
        EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
        // Frees the name, so that the next case can expect the number 1 again.
        fs::remove_all(path + ".unreadable-1");
    }
    EXPECT_THAT(complaints, testing::Each(Log::Level::Warning));
    // Nothing is at the path by now, and that is told apart from a file that is there but was
    // refused.
    EXPECT_TRUE(DataFolder::ReadRegular("odd").IsMissing());
    // The bound is inclusive: exactly MostBytes is read, where one byte more was refused above.
    DataFolder::Write("odd", std::string(DataFolder::MostBytes, 'x'));
    EXPECT_EQ(DataFolder::Read("odd")->size(), DataFolder::MostBytes);
}

TEST_F(Storage, AWriteNeverWaitsOnAnOddFile) {
    // Built before the launch, so that a wait while opening counts as well as one while writing.
    const HangGuard guard;
    Launch();
    for (const Testing::OddFiles::Kind kind : Testing::OddFiles::Kinds) {
        SCOPED_TRACE(Testing::OddFiles::NameOf(kind));
        // Whatever the kind before left set aside is cleared, so this one takes the number 1
        // again.
        fs::remove_all(folder.Path() + "/log.unreadable-1");
        Testing::OddFiles::Make(folder.Path() + "/log", kind);
        EXPECT_TRUE(DataFolder::Append("log", "line\n"));
        EXPECT_EQ(DataFolder::Read("log"), "line\n") << "in a new file";
        EXPECT_TRUE(Names().contains("log.unreadable-1")) << "set aside";
        fs::remove(folder.Path() + "/log");

        fs::remove_all(folder.Path() + "/shop.new.unreadable-1");
        // A write to shop goes by way of shop.new, so an odd file under that name could hold it up
        // although shop itself is in order.
        Testing::OddFiles::Make(folder.Path() + "/shop.new", kind);
        EXPECT_TRUE(DataFolder::Write("shop", "saved"));
        EXPECT_EQ(DataFolder::Read("shop"), "saved");
        EXPECT_TRUE(Names().contains("shop.new.unreadable-1")) << "set aside";
    }
    // Two files are set aside for each kind, at log and at shop.new, so 6 goes with three kinds.
    // Entries of other levels are not ruled out here.
    EXPECT_THAT(complaints, testing::Contains(Log::Level::Warning).Times(6));
}

TEST_F(Storage, WhatIsAddedToAFileGoesThroughNoLinkAndTheLinkIsSetAside) {
    Launch();
    Files::TemporaryFolder elsewhere;
    const std::string theirs = elsewhere.Path() + "/theirs.txt";
    ASSERT_FALSE(Files::Replace(theirs, "theirs\n"));
    fs::create_symlink(theirs, folder.Path() + "/log");

    EXPECT_TRUE(DataFolder::Append("log", "line\n"));
    // An append that followed the link would have put its line into this file.
    EXPECT_EQ(Files::Read(theirs), "theirs\n") << "left alone";
    EXPECT_EQ(fs::symlink_status(folder.Path() + "/log").type(), fs::file_type::regular);
    EXPECT_EQ(DataFolder::Read("log"), "line\n");
    // The link itself was moved and still points where it did; it is not a copy of what it led to.
    EXPECT_EQ(fs::read_symlink(folder.Path() + "/log.unreadable-1"), theirs) << "set aside";
    EXPECT_THAT(complaints, testing::ElementsAre(Log::Level::Warning));
}

TEST_F(Storage, AStoreThatSQLiteWouldReadWronglyOrWaitOnIsSetAside) {
    const std::string store = folder.Path() + "/prefs.db";
    // The two cuts leave the beginning of the file as it was, and the keyless table makes a sound
    // database, so a look at the header alone would not reject them. Opening a pipe may wait for
    // another end that never comes.
    const struct {
        const char* name;
        std::function<void()> spoil;
    } cases[] = {
        {"cut by a byte", [&] { fs::resize_file(store, fs::file_size(store) - 1); }},
        {"cut by a page", [&] { fs::resize_file(store, fs::file_size(store) - 4096); }},
        {"a table without its key",
         [this] {
             // Copies the rows into a table whose first column is called name, then gives it the
             // old table's name. The level is still in the file, but a query for the column key
             // fails.
             Tamper(
                 "CREATE TABLE keyless (name TEXT PRIMARY KEY, value) WITHOUT ROWID;"
                 "INSERT INTO keyless SELECT key, value FROM prefs; DROP TABLE prefs;"
                 "ALTER TABLE keyless RENAME TO prefs");
         }},
        {"a pipe",
         [&] {
             fs::remove(store);
             ASSERT_EQ(mkfifo(store.c_str(), 0644), 0);
         }},
    };
    for (const auto& [name, spoil] : cases) {
        SCOPED_TRACE(name);
        SaveLevel12InAFreshFolder();
        spoil();

        Launch();
        EXPECT_FALSE(Prefs::HasKey("level"));
        EXPECT_THAT(StorageNotices::Take(), testing::ElementsAre(StorageNotices::Notice::SavedGameSetAside));
        EXPECT_THAT(complaints, testing::ElementsAre(Log::Level::Warning));
        EXPECT_TRUE(Names().contains("prefs.db.unreadable-1"));
        Prefs::SetInt("level", 2);
        EXPECT_TRUE(Prefs::Flush()) << "a new one begins";
    }
}

TEST_F(Storage, AStoreThatCanBeReadButNotWrittenIsReadAndLeftAsItIs) {
    SaveLevel12InAFreshFolder();
    // The new column is NOT NULL and has no default, so reading key and value still works, while
    // an insert that leaves it out is refused.
    Tamper(
        "CREATE TABLE wider (key TEXT PRIMARY KEY, value, since NOT NULL) WITHOUT ROWID;"
        "INSERT INTO wider SELECT key, value, 0 FROM prefs;"
        "DROP TABLE prefs; ALTER TABLE wider RENAME TO prefs");
    const std::optional<std::string> before = Files::Read(folder.Path() + "/prefs.db");

    Launch();
    EXPECT_EQ(Prefs::GetInt("level"), 12);
    EXPECT_FALSE(Prefs::IsWritable());
    EXPECT_THAT(StorageNotices::Take(), testing::ElementsAre(StorageNotices::Notice::CannotSave));
    Prefs::SetInt("level", 13);
    EXPECT_FALSE(Prefs::Flush());
    EXPECT_FALSE(Prefs::Flush()) << "tried again, and refused again";
    EXPECT_EQ(Prefs::GetInt("level"), 13) << "the run goes on";
    // A single warning covers the launch and both refused flushes.
    EXPECT_THAT(complaints, testing::ElementsAre(Log::Level::Warning));
    // The world ends before the comparison, so anything that closing the store might write would
    // show up in it.
    world.reset();
    EXPECT_EQ(Files::Read(folder.Path() + "/prefs.db"), before);
    EXPECT_FALSE(std::ranges::any_of(Names(), [](const std::string& name) {
        return name.find("unreadable") != std::string::npos;
    })) << "nothing moved aside";
}

TEST_F(Storage, AStoreThatCouldNotBeWrittenAtLaunchIsWrittenOnceItCanWithAllThatChangedSince) {
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    const auto fillTheDisk = [&] {
        std::signal(SIGXFSZ, SIG_IGN);
        // The journal cannot grow by a page, nor its shared memory be made.
        const rlimit full{4096, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    };
    const auto makeRoom = [&] { setrlimit(RLIMIT_FSIZE, &usual); };
    // Each way to block writing comes with the step that lifts it. mend has to run before the next
    // case too, since the folder could not be emptied around a file that may not be changed.
    const struct {
        const char* name;
        std::function<void()> spoil;
        std::function<void()> mend;
    } cases[] = {
        {"a full disk", fillTheDisk, makeRoom},
        {"a file that may not be changed", [this] { SetImmutable(folder.Path() + "/prefs.db", true); },
         [this] { SetImmutable(folder.Path() + "/prefs.db", false); }},
    };
    for (const auto& [name, spoil, mend] : cases) {
        SCOPED_TRACE(name);
        // The level is in the journal alone, and the shared memory beside it would have to be made anew.
        SaveLevel12AsAKillLeavesIt(true);
        fs::remove(folder.Path() + "/prefs.db-shm");
        spoil();
        // The skip was raised inside SetImmutable and returned from there alone. Without this, the
        // launch would find an ordinary store that can be written.
        if (testing::Test::IsSkipped()) continue;
        Launch();
        EXPECT_FALSE(Prefs::IsWritable());
        EXPECT_EQ(Prefs::GetInt("level"), 12);
        Prefs::SetInt("level", 13);
        EXPECT_FALSE(Prefs::Flush());

        mend();
        // Set after writing became possible, where the level was set before. The one flush below
        // has to store both.
        Prefs::SetInt("coins", 5);
        EXPECT_TRUE(Prefs::Flush());
        // The launch and the refused flush share a single notice, and the flush that succeeds adds
        // none.
        EXPECT_THAT(StorageNotices::Take(), testing::ElementsAre(StorageNotices::Notice::CannotSave));
        Launch();
        EXPECT_EQ(Prefs::GetInt("level"), 13) << "what changed while it could not be written";
        EXPECT_EQ(Prefs::GetInt("coins"), 5);
        EXPECT_TRUE(Prefs::IsWritable());
    }
}

TEST_F(Storage, AnOddFileInAJournalsPlaceIsSetAsideWithoutAHangAndHidesNothing) {
    const HangGuard guard;
    for (const char* journal : {"prefs.db-journal", "prefs.db-wal", "prefs.db-shm"}) {
        for (const Testing::OddFiles::Kind kind : Testing::OddFiles::Kinds) {
            SCOPED_TRACE(fmt::format("{} in the place of {}", Testing::OddFiles::NameOf(kind), journal));
            // The journal of a run that was killed holds the level, unless the journal itself is what is replaced.
            SaveLevel12AsAKillLeavesIt(std::string_view(journal) != "prefs.db-wal");
            Testing::OddFiles::Make(folder.Path() + "/" + journal, kind);

            Launch();
            // Where the -wal file was replaced, the level comes from prefs.db; in the other cases
            // the journal put back by the setup holds it.
            EXPECT_EQ(Prefs::GetInt("level"), 12);
            EXPECT_TRUE(Prefs::IsWritable());
            EXPECT_THAT(StorageNotices::Take(), testing::IsEmpty()) << "nothing of the saved game is lost";
            EXPECT_THAT(complaints, testing::ElementsAre(Log::Level::Warning));
            EXPECT_TRUE(Names().contains(std::string(journal) + ".unreadable-1"));
            Prefs::SetInt("level", 13);
            EXPECT_TRUE(Prefs::Flush());
            // Another launch shows that the store really took the write, beside the file that was
            // set aside.
            Launch();
            EXPECT_EQ(Prefs::GetInt("level"), 13);
        }
    }
}

TEST_F(Storage, AnEmptyStoreWhereASaveWasKeptIsSetAsideAndANewOneIsNot) {
    SaveLevel12InAFreshFolder();
    Launch();
    world.reset();
    // To SQLite a file of zero bytes is a valid new database, so opening it raises no error that
    // would give the loss away.
    fs::resize_file(folder.Path() + "/prefs.db", 0);

    Launch();
    EXPECT_FALSE(Prefs::HasKey("level"));
    EXPECT_THAT(StorageNotices::Take(), testing::ElementsAre(StorageNotices::Notice::SavedGameSetAside));
    EXPECT_TRUE(Names().contains("prefs.db.unreadable-1"));
    EXPECT_THAT(complaints, testing::ElementsAre(Log::Level::Warning));

    // The whole folder is emptied, so the same empty file now follows no save and must pass for a
    // new store.
    fs::remove_all(folder.Path());
    fs::create_directories(folder.Path());
    ASSERT_FALSE(Files::Replace(folder.Path() + "/prefs.db", ""));
    Launch();
    EXPECT_THAT(StorageNotices::Take(), testing::IsEmpty()) << "a store that never held a save";
    EXPECT_THAT(complaints, testing::IsEmpty());
}

TEST_F(Storage, ACheckpointLeavesTheWholeStoreInItsFile) {
    Launch();
    Prefs::SetInt("level", 12);
    Prefs::Flush();
    EXPECT_GT(fs::file_size(folder.Path() + "/prefs.db-wal"), 0);
    for (const auto& checkpoint : std::vector<std::function<void()>>{[] { World::Current().pauseChanged.Raise(true); },
                                                                     [] { World::Current().quitting.Raise(); }}) {
        // Changed before each checkpoint, so that a value left in the file by the one before
        // cannot pass for the new one.
        Prefs::Increment("level");
        checkpoint();
        // The journal must be there but hold nothing: file_size would throw if it were missing.
        EXPECT_EQ(fs::file_size(folder.Path() + "/prefs.db-wal"), 0);
        sqlite3* database = nullptr;
        // With immutable=1 SQLite takes no locks and ignores the journal, so the row comes from
        // prefs.db alone although Prefs still has the store open.
        ASSERT_EQ(sqlite3_open_v2(("file:" + folder.Path() + "/prefs.db?immutable=1").c_str(), &database,
                                  SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr),
                  SQLITE_OK);
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(database, "SELECT value FROM prefs WHERE key = 'level'", -1, &select, nullptr);
        EXPECT_EQ(sqlite3_step(select), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int(select, 0), Prefs::GetInt("level")) << "the file alone holds it";
        sqlite3_finalize(select);
        sqlite3_close(database);
    }
}

TEST_F(Storage, AnIntBeyondThirtyTwoBitsReadsAsTheNearestThatFits) {
    Launch();
    Prefs::SetInt("coins", 1);
    Prefs::Flush();
    world.reset();
    // Cut to 32 bits, 2147483648 would turn into the smallest int and -9000000000 into -410065408,
    // so neither result could be mistaken for the nearest value that fits.
    Tamper(
        "UPDATE prefs SET value = 2147483648 WHERE key = 'coins';"
        "INSERT INTO prefs VALUES ('debt', -9000000000)");
    Launch();
    EXPECT_EQ(Prefs::GetInt("coins"), std::numeric_limits<int>::max());
    EXPECT_EQ(Prefs::GetInt("debt"), std::numeric_limits<int>::min());
}

TEST_F(Storage, AWindowLostToTheWindowSystemQuitsAndSavesBeforeTheProcessEnds) {
    Launch();
    int quits = 0;
    World::Current().quitting.Subscribe(*world, [&] {
        ++quits;
        // Set inside the handler and not flushed, so the save has to come after the handlers of
        // quitting have run.
        Prefs::SetInt("saved on quitting", 1);
    });
    Prefs::SetInt("unflushed", 7);
    Platform::QuitBeforeForcedExit();
    // The second call must not raise quitting again, as the count below shows.
    Platform::QuitBeforeForcedExit();
    EXPECT_EQ(quits, 1);
    // Each also holds for an empty list, so warnings are allowed here but not demanded.
    EXPECT_THAT(complaints, testing::Each(Log::Level::Warning));

    Launch();
    // The test flushed neither value and ending a world does not flush, so it was quitting that
    // stored both.
    EXPECT_EQ(Prefs::GetInt("unflushed"), 7);
    EXPECT_EQ(Prefs::GetInt("saved on quitting"), 1);
}

TEST_F(Storage, OnlyAnErrorOfTheWindowSystemThatSaysTheWindowIsGoneQuits) {
    Launch();
    int quits = 0;
    World::Current().quitting.Subscribe(*world, [&] { ++quits; });
    Prefs::SetInt("unflushed", 7);
    constexpr unsigned long Window = 0x2a00007;
    constexpr int NoSuchValue = 2;
    // Neither of these may quit: the first concerns the right window but does not say that it is
    // gone, and the second says so of a different id.
    EXPECT_FALSE(Platform::AnswerWindowSystemError(NoSuchValue, Window, Window));
    EXPECT_FALSE(Platform::AnswerWindowSystemError(Platform::NoSuchWindowError, Window + 1, Window))
        << "another program's window";
    EXPECT_EQ(quits, 0);
    EXPECT_FALSE(World::Current().IsQuitRequested());
    // The other error that quits: it speaks of a drawable, and a window is one as well.
    EXPECT_TRUE(Platform::AnswerWindowSystemError(Platform::NoSuchDrawableError, Window, Window));
    EXPECT_EQ(quits, 1);

    Launch();
    EXPECT_EQ(Prefs::GetInt("unflushed"), 7);
}

TEST_F(Storage, NoPathLeavesItsFolder) {
    Launch();
    // Shows that this file can be found, so the refusal of the second path below is not for want
    // of it.
    EXPECT_TRUE(Resources::Exists("cohorts/default.json"));
    // The second path leads back to a file inside the folder and is refused all the same, for the
    // .. in it.
    for (const char* path : {"../CMakeLists.txt", "cohorts/../cohorts/default.json", "/etc/hostname", ""}) {
        EXPECT_FALSE(Resources::Exists(path)) << path;
        EXPECT_FALSE(DataFolder::Write(path, "x")) << path;
    }
}

}  // namespace
