#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "play/play_test.h"

namespace {

namespace fs = std::filesystem;
using Testing::Json;

/// A data folder that holds something that the game did not write, or that it can read but not write.
class SavedFilesTest : public Testing::PlayTest {
protected:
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

}  // namespace
