/*
 * Checks how game data is stored and read back: inventory counters held in one JSON record, whole
 * records passed through the preferences and file handlers, and single values or lists written
 * straight to the preferences. Inventory tests go through LoadInventory, which binds the services,
 * loads the records and then starts the manager. Many expectations compare the exact stored text,
 * so a changed key, member order or encoding fails here.
 */
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "framework/data/data_handlers.h"
#include "framework/inventory/inventory_manager.h"
#include "framework/signals/signal_hub.h"
#include "framework/utility/game_log.h"
#include "framework/utility/saved_values.h"
#include "framework_test.h"

using namespace Engine;
using namespace Framework;
using namespace testing;

namespace {

// Preference key of the inventory record. Tests use it to plant text before loading and to read
// what was saved.
constexpr const char* Key = "InventoryData";

// Gives the manager its rules: an id without a saved amount starts at 0, and a change can't go
// below 0. There is no upper bound here, so the limit at INT_MAX seen below comes from elsewhere.
struct NeverBelowZero : IInventoryHandler {
    using Interfaces = TypeList<IInventoryHandler>;
    int GetInitialAmount(std::string_view) const override { return 0; }
    int Clamp(std::string_view, int amount) const override { return std::max(amount, 0); }
};

// A small record with one text field that can be made to fail: saving it with the text
// "unwritable" throws while the document is being written.
struct Diary : BaseData {
    std::string text;

    void Merge(const BaseData&) override {}
    void ReadFields(const Json& document) override { document.ReadInto("Text", text); }
    void WriteFields(Json& document) const override {
        if (text == "unwritable") throw std::runtime_error("no ink");
        document.Set("Text", text);
    }
};

// Returns a manager that is ready for use. Text planted in the preferences must be there before
// this call, because LoadAll reads it. Initialize comes last, once the records hold their loaded
// values.
InventoryManager& LoadInventory() {
    Object::Create("Installer").Add<Testing::TestInstaller>([](Installer& project) {
        project.FromNew<SignalHub>();
        project.FromNew<DataManager>();
        project.FromNew<PreferencesDataHandler>();
        project.FromNew<InventoryData>();
        project.FromNew<NeverBelowZero>();
        project.FromNew<InventoryManager>();
    });
    RunRoutine(World::Current(), Resolve<DataManager>().LoadAll());
    EXPECT_TRUE(Resolve<DataManager>().IsInitialized());
    Resolve<InventoryManager>().Initialize();
    return Resolve<InventoryManager>();
}

TEST(InventoryRelaunchTest, CountersAreOnTheDiskAsSoonAsTheyChange) {
    // Lives outside the loop, so both launches share one folder while each gets a world of its
    // own.
    const Files::TemporaryFolder folder;
    for (const int launch : {0, 1}) {
        World world;
        DataFolder::Open(folder.Path());
        Prefs::Open();
        InventoryManager& inventory = LoadInventory();
        // The first launch expects 250 * 0 = 0 and the second 250, which it can only have read
        // from the folder.
        EXPECT_EQ(inventory.Get("Coins"), 250 * launch);
        inventory.SetAndSync("SkipIt", 2);
        inventory.SetAndSync("Coins", 250);
        // The change has already been flushed, so nothing depends on an orderly shutdown. The text
        // below also shows that ids keep the order in which they were first set, not an
        // alphabetical one.
        EXPECT_FALSE(Prefs::HasUnflushedChanges());
        EXPECT_EQ(
            Prefs::GetString(Key),
            R"({"Models":{"SkipIt":{"Id":"SkipIt","Amount":2},"Coins":{"Id":"Coins","Amount":250}},"ModelVersion":0})");
    }
}

class SavedDataTest : public Testing::FrameworkTest {};

TEST_F(SavedDataTest, AChangeIsSavedWhenCommittedAndShownWhenPushed) {
    InventoryManager& inventory = LoadInventory();
    inventory.AddOnChangeListener("Coins", *this, Note("listener"));
    Resolve<SignalHub>().Get<InventoryChangedSignal>().AddListener(this, [this](const InventoryChangeInfo& change) {
        notes.push_back(fmt::format("{} to {}", change.previousAmount, change.currentAmount));
    });

    // Commit writes the new amount to the store at once, but Get goes on returning the old one
    // until the commit is pushed.
    const auto commit = inventory.Commit("Coins", 3);
    EXPECT_THAT(Prefs::GetString(Key), HasSubstr(R"("Amount":3)"));
    EXPECT_EQ(inventory.Get("Coins"), 0);
    inventory.Push(commit);
    // Pushing the same commit again changes nothing and notifies nobody, so "0 to 3" appears once.
    inventory.Push(commit);
    // 3 - 5 = -2 is clamped to 0 and reported as "3 to 0". The next call would give -1, is clamped
    // to 0 as well, and stays silent because the amount did not change.
    inventory.AddAndSync("Coins", -5);
    inventory.AddAndSync("Coins", -1);
    EXPECT_THAT(notes, ElementsAre("0 to 3", "listener", "3 to 0", "listener"));

    inventory.AddAndSync("Coins", 10);
    // 10 + INT_MAX does not fit an int, so the sum has to stop at the limit instead of wrapping
    // round.
    inventory.AddAndSync("Coins", INT_MAX);
    EXPECT_EQ(inventory.Get("Coins"), INT_MAX);
}

TEST_F(SavedDataTest, FlawedEntriesCostNoOtherCounter) {
    // The null entry and the unknown member are dropped, and the key B wins over the Id inside the
    // entry. B then goes from 4 to 5, and the version 3 is written back unchanged.
    Prefs::SetString(Key, R"({"Models":{"A":null,"B":{"Id":"Other","Amount":4}},"Unknown":1,"ModelVersion":3})");
    LoadInventory().AddAndSync("B", 1);
    EXPECT_EQ(Prefs::GetString(Key), R"({"Models":{"B":{"Id":"B","Amount":5}},"ModelVersion":3})");
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(SavedDataTest, ACountBeyondAnIntReadsAsTheNearestThatFits) {
    // 2147483648 is one more than INT_MAX. B shows that loading narrows the number without
    // applying the handler's floor of 0, since it reads as INT_MIN.
    Prefs::SetString(Key, R"({"Models":{"A":{"Id":"A","Amount":2147483648},"B":{"Id":"B","Amount":-9000000000},)"
                          R"("C":{"Id":"C","Amount":3}}})");
    InventoryManager& inventory = LoadInventory();
    EXPECT_EQ(inventory.Get("A"), INT_MAX);
    EXPECT_EQ(inventory.Get("B"), INT_MIN);
    EXPECT_EQ(inventory.Get("C"), 3);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(SavedDataTest, UnreadableTextIsLoggedAndLeavesTheRecordAndTheStoreAlone) {
    // Broken syntax, a list where an object belongs, and an amount of the wrong type. In the third
    // text A is fine by itself but still reads as 0, because a record is taken over whole or not
    // at all.
    for (const char* text : {"{broken", "[]", R"({"Models":{"A":{"Amount":1},"B":{"Amount":"many"}}})"}) {
        SCOPED_TRACE(text);
        Prefs::SetString(Key, text);
        EXPECT_EQ(LoadInventory().Get("A"), 0);
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("[Data] InventoryData json parse error\n")));
        // A failed load must not write the empty record over the text, which might still be
        // recovered.
        EXPECT_EQ(Prefs::GetString(Key), text);
        LoadScene();
    }
}

TEST_F(SavedDataTest, AMergeKeepsTheLargerAmountsAndDropsPendingCommits) {
    InventoryManager& inventory = LoadInventory();
    inventory.AddAndSync("A", 7);
    const auto pending = inventory.Commit("C", 1);
    InventoryData other;
    // The larger amount wins for A, max(7, 5) = 7, while B exists only here and C only in the
    // record. Ids new to the record go to the end, hence A, C, B.
    other.models = {{"A", 5}, {"B", 2}};
    Resolve<InventoryData>().MergeWithOther(other);
    // The commit was made before the merge, and its amount is already in the record. Pushing it
    // now must leave C at 1.
    inventory.Push(pending);
    EXPECT_EQ(inventory.Get("A"), 7);
    EXPECT_EQ(inventory.Get("B"), 2);
    EXPECT_EQ(inventory.Get("C"), 1);
    EXPECT_THAT(Resolve<InventoryData>().models,
                ElementsAre(Field(&InventoryTypeModel::id, "A"), Field(&InventoryTypeModel::id, "C"),
                            Field(&InventoryTypeModel::id, "B")));
}

TEST_F(SavedDataTest, RecordsAreFoundOnlyOnceEveryOneHasLoaded) {
    Prefs::SetString(Key, R"({"Models":{"A":{"Id":"A","Amount":2},"B":{"Id":"B"}}})");
    Object::Create("Installer").Add<Testing::TestInstaller>([](Installer& project) {
        project.FromNew<DataManager>();
        project.FromNew<PreferencesDataHandler>();
        // B is in the record before loading, and the planted text gives it no amount. It therefore
        // keeps its 6 and its first place, and A is appended after it.
        project.FromNew<InventoryData>().models = {{"B", 6}};
    });
    DataManager& data = Resolve<DataManager>();
    // The record is already bound, but lookups return null until LoadAll has finished.
    EXPECT_EQ(data.GetBaseData(typeid(InventoryData)), nullptr);
    RunRoutine(World::Current(), data.LoadAll());
    auto* inventory = dynamic_cast<InventoryData*>(data.GetBaseData(typeid(InventoryData)));
    ASSERT_EQ(inventory, &Resolve<InventoryData>());
    // A member that the text leaves out keeps its value.
    EXPECT_THAT(inventory->models,
                ElementsAre(Field(&InventoryTypeModel::amount, 6), Field(&InventoryTypeModel::amount, 2)));
    // A type that was never bound gives null even after loading.
    EXPECT_EQ(data.GetBaseData(typeid(Diary)), nullptr);
}

TEST_F(SavedDataTest, TheFileHandlerSaysWhatItFoundAndWhatItDid) {
    // The saved and loaded lines are logged at this level, and the test compares them further
    // down.
    GameLog::SetLogLevel(GameLogLevel::Info);
    FileSystemDataHandler files;
    const std::string folder = DataFolder::Path() + "/LocalData";
    Diary diary;
    diary.text = "kept";
    // Returns only the warnings of one load. The callback adds its note however the load ends,
    // which is why "loaded" is counted for the three failures too.
    const auto load = [&] {
        files.Load(diary, Note("loaded"));
        return TakeLog(Log::Level::Warning);
    };
    EXPECT_THAT(load(), ElementsAre("[Data] " + folder + " directory not found"));
    // Creates the folder but not the diary's own file, which leads to the second message instead
    // of the first.
    DataFolder::Write("LocalData/Other.data", "{}");
    EXPECT_THAT(load(), ElementsAre("[Data] " + folder + "/Diary.data file not found"));
    DataFolder::Write("LocalData/Diary.data", "");
    EXPECT_THAT(load(), ElementsAre("[Data] " + folder + "/Diary.data loaded file is empty"));
    EXPECT_EQ(diary.text, "kept");
    // Throws away the lines logged so far, so that the later check sees just one save and one
    // load.
    TakeLog(Log::Level::Info);

    files.Save(diary, Note("saved"));
    // Without this the text would be "kept" even if the load did nothing.
    diary.text.clear();
    EXPECT_THAT(load(), IsEmpty());
    EXPECT_EQ(diary.text, "kept");
    EXPECT_THAT(TakeLog(Log::Level::Info), ElementsAre("[Data] " + folder + "/Diary.data saved to FileSystem",
                                                       "[Data] " + folder + "/Diary.data loaded from FileSystem"));
    EXPECT_EQ(DataFolder::Read("LocalData/Diary.data"), R"({"Text":"kept","ModelVersion":0})");
    EXPECT_THAT(TakeNotes(), ElementsAre("loaded", "loaded", "loaded", "saved", "loaded"));
}

TEST_F(SavedDataTest, AFailedSaveKeepsTheOldDocument) {
    PreferencesDataHandler preferences;
    FileSystemDataHandler files;
    // Both handlers must behave alike: the second save throws while writing, its callback still
    // runs, one error is logged, and a later load returns "Monday".
    for (IDataHandler* handler : std::initializer_list<IDataHandler*>{&preferences, &files}) {
        Diary diary, loaded;
        for (const char* text : {"Monday", "unwritable"}) {
            diary.text = text;
            handler->Save(diary, Note("saved"));
        }
        handler->Load(loaded, Note("loaded"));
        EXPECT_EQ(loaded.text, "Monday");
        EXPECT_THAT(TakeNotes(), ElementsAre("saved", "saved", "loaded"));
        EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith(" json serialization error\nno ink")));
    }
    EXPECT_TRUE(DataFolder::Exists("LocalData/Diary.data"));
}

TEST_F(SavedDataTest, SavedValuesKeepTheirKeysAndEncodings) {
    // The two lists share the name L and do not collide, because each key begins with its type.
    // The three strings are stored end to end after the first bar, so a bar inside an item must
    // not be taken for a border.
    GlobalSavedListInt{"L"}.Set({1, -2});
    GlobalSavedListString{"L"}.Set({"é|", "", "😀"});
    GlobalSavedInt{"Level"}.Set(4);
    EXPECT_EQ(Prefs::ToJson(), Json::Object({{"GlobalPlayerPrefsLIST<INT>_L", "AQEAAAD+////"},
                                             {"GlobalPlayerPrefsLIST<STRING>_L", "AwIAAg==|é|😀"},
                                             {"GlobalPlayerPrefsInt_Level", 4}}));
    EXPECT_THAT(GlobalSavedListInt{"L"}.Get(), ElementsAre(1, -2));
    EXPECT_THAT(GlobalSavedListString{"L"}.Get(), ElementsAre("é|", "", "😀"));

    // With nothing stored the value reads as true, yet a stored 2 reads as false, so a number
    // other than zero is not enough for true.
    EXPECT_TRUE(GlobalSavedBool{"B"}.Get());
    Prefs::SetInt("GlobalPlayerPrefsBool_B", 2);
    EXPECT_FALSE(GlobalSavedBool{"B"}.Get());
}

TEST_F(SavedDataTest, ACorruptListReadsAsEmpty) {
    const GlobalSavedListString list{"L"};
    // Each damaged text gives an empty list, never a partial one, and exactly one error that
    // contains the key.
    for (const char* stored : {"", "!!!!|a", "AwI=", "AwI=|a", "AQEAAAA=|a"}) {
        Prefs::SetString(list.Key(), stored);
        EXPECT_THAT(list.Get(), IsEmpty()) << stored;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(list.Key())));
    }
}

}  // namespace
