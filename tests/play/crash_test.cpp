#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <map>

#include "engine/storage/write_cut.h"
#include "play/play_test.h"

namespace {

using Testing::Json;
using Testing::PlayTest;

/// What a relaunch would find on the disk: each preference, and each file of the data folder by its name.
using Saved = std::map<std::string, std::string>;

/// The record of the coins that the inventory keeps beside the balance.
constexpr const char* InventoryCoins = "coins in InventoryData";
constexpr const char* FilePrefix = "file ";

/// Change as time passes, whatever the player does.
bool ChangesByItself(const std::string& key) {
    static const char* const passing[] = {"GameGlobalStats", "Analytics", "Session", "LastTime", "Timestamp"};
    return std::ranges::any_of(passing, [&](const char* part) { return key.find(part) != key.npos; });
}

Saved ReadSaved(const std::string& folder) {
    Saved saved;
    sqlite3* store = nullptr;
    // Opening it recovers from its journal what was committed, as the game's next launch does.
    if (sqlite3_open((folder + "/prefs.db").c_str(), &store) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(store));
    sqlite3_stmt* rows = nullptr;
    sqlite3_prepare_v2(store, "SELECT key, quote(value), value FROM prefs", -1, &rows, nullptr);
    const auto text = [&](int column) {
        return std::string(reinterpret_cast<const char*>(sqlite3_column_text(rows, column)));
    };
    while (sqlite3_step(rows) == SQLITE_ROW) {
        saved[text(0)] = text(1);
        if (text(0) == "InventoryData")
            if (const Json* coins = Json::Parse(text(2), "InventoryData")["Models"].Find(Testing::SavedKeys::Coins))
                saved[InventoryCoins] = (*coins)["Amount"].Dump();
    }
    sqlite3_finalize(rows);
    sqlite3_close(store);

    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = std::filesystem::relative(entry.path(), folder);
        if (!entry.is_regular_file() || name.starts_with("prefs.db") || name.find("analytics") != name.npos ||
            name.ends_with(".new"))
            continue;
        saved[FilePrefix + name] = Engine::Files::Read(entry.path()).value_or("");
    }
    return saved;
}

std::string Lookup(const Saved& saved, const std::string& key) {
    const auto entry = saved.find(key);
    return entry == saved.end() ? "(none)" : entry->second;
}

/// What the actions of the table may do.
class Player : public PlayTest {
public:
    using PlayTest::Do;
    using PlayTest::HasButton;
    using PlayTest::LevelScene;
    using PlayTest::Options;
    using PlayTest::Play;
    using PlayTest::Shows;
    using PlayTest::Tap;
    using PlayTest::Wait;
    using PlayTest::WaitForButton;
    using PlayTest::WaitForScene;
    using PlayTest::WaitForScreen;
    using PlayTest::WaitForText;
    using PlayTest::WaitUntil;
};

/// One player action, from a launch that sets it up.
struct Action {
    const char* name;
    Player::Options options;
    /// Up to the moment before the action.
    std::function<void(Player&)> reach;
    /// The taps of the action, and the wait for all that it pays.
    std::function<void(Player&)> act;
    /// What is saved on its own after the action, and pays nothing: a crash before it loses no more than a record
    /// that the next time puts right, or one that a relaunch makes good.
    std::vector<std::string> apart = {};
};

void PrintTo(const Action& action, std::ostream* out) {
    *out << action.name;
}

/// The sanitizers' build runs the game several times slower: there, every third write is tried.
#ifdef __SANITIZE_ADDRESS__
constexpr int WriteStride = 3;
#else
constexpr int WriteStride = 1;
#endif

class CrashAtEveryWrite : public Player, public testing::WithParamInterface<Action> {
protected:
    void Reach() {
        std::filesystem::remove_all(DataPath());
        Boot(GetParam().options);
        GetParam().reach(*this);
        // Going to the background saves what came before the action, so that the action's writes are its own.
        Do("pause");
        Do("resume");
    }

    /// The writes that the whole action makes, and what it leaves on the disk.
    std::pair<int, Saved> RunWhole() {
        Reach();
        const int first = Do("writes")["writes"].As<int>();
        GetParam().act(*this);
        const int count = Do("writes")["writes"].As<int>() - first;
        Kill();
        return {count, ReadSaved(DataPath())};
    }

    /// What is on the disk once the game was ended on entering the `nth` write of the action.
    Saved RunUntil(int nth) {
        Reach();
        Do(fmt::format("crash {}", nth));
        try {
            GetParam().act(*this);
        } catch (const std::runtime_error&) {
            // The game has gone, as it was meant to.
        }
        EXPECT_EQ(AwaitEnd(), Engine::WriteCut::ExitStatus) << "it was to end at write " << nth;
        return ReadSaved(DataPath());
    }
};

/// Each key that the action changes is found as it was before or as it is after, and all of the store on the
/// same side. A file written beside the store may run ahead of it, so that an item can be given but never paid for
/// and missing.
void ExpectWhole(const Action& action, const Saved& before, const Saved& after, const Saved& found, int nth) {
    SCOPED_TRACE(fmt::format("ended at write {}", nth));
    EXPECT_EQ(Lookup(found, Testing::SavedKeys::Coins), Lookup(found, InventoryCoins))
        << "the two records of the coins disagree";
    std::vector<std::string> kept, undone;
    std::vector<std::string> filesUndone;
    for (const auto& [key, value] : after) {
        if (Lookup(before, key) == value || ChangesByItself(key) || std::ranges::count(action.apart, key)) continue;
        const std::string now = Lookup(found, key);
        // A file may have been written more than once on the way, as the shop's choice that the roulette moves.
        if (key.starts_with(FilePrefix)) {
            if (now == Lookup(before, key)) filesUndone.push_back(key);
        } else if (now == value) {
            kept.push_back(key);
        } else if (now == Lookup(before, key)) {
            undone.push_back(key);
        } else {
            ADD_FAILURE() << key << " is neither as before (" << Lookup(before, key) << ") nor as after (" << value
                          << "): " << now;
        }
    }
    EXPECT_TRUE(kept.empty() || undone.empty())
        << "kept " << testing::PrintToString(kept) << " but undid " << testing::PrintToString(undone);
    EXPECT_TRUE(filesUndone.empty() || kept.empty())
        << "the store kept " << testing::PrintToString(kept) << " without " << testing::PrintToString(filesUndone);
}

TEST_P(CrashAtEveryWrite, KeepsTheActionWhollyOrNotAtAll) {
    const auto [count, after] = RunWhole();
    ASSERT_GT(count, 0) << "the action saves nothing";
    const Saved before = RunUntil(1);
    for (int nth = 2; nth <= count; nth += WriteStride) ExpectWhole(GetParam(), before, after, RunUntil(nth), nth);
}

/// Follows the roulette, seconds after the payment; a relaunch wears what was bought.
constexpr const char* WornInTheShop = "file PRESELECTED_ITEM_SAVE.json";

/// The records of the best score, which the score's views and the analytics take as the win is shown.
constexpr const char* BestScores[] = {"BinaryPrefs_BestScore", "QZKelda_HighScore"};

void OpenShop(Player& game) {
    game.Tap("Shop");
    game.Wait(0.5f);
}

const Action Actions[] = {
    {.name = "Skin",
     .options = {.level = 4, .prefs = R"({"Zendral.Currency.Current": 999})"},
     .reach = OpenShop,
     .act =
         [](Player& game) {
             game.Tap("Unlock");
             game.Wait(3);
         },
     .apart = {WornInTheShop}},
    {.name = "Shape",
     .options = {.level = 4, .prefs = R"({"Zendral.Currency.Current": 999})"},
     .reach =
         [](Player& game) {
             OpenShop(game);
             game.Tap("Shapes");
         },
     .act =
         [](Player& game) {
             game.Tap("Unlock");
             game.Wait(3);
         },
     .apart = {WornInTheShop}},
    {.name = "LevelEndChest",
     .options = {.config = R"({"ABTestList": {"NEW_CHEST_POPUP": true}})", .level = 6},
     .reach =
         [](Player& game) {
             game.Tap("Play");
             game.WaitForScene(Player::LevelScene);
             if (game.Play() != "won") throw std::runtime_error("the level was lost");
             game.WaitForScreen("UnlockChestPopup");
             game.Tap("Unlock");
             game.WaitForButton("Claim");
         },
     .act =
         [](Player& game) {
             game.Tap("Claim");
             game.WaitForScreen("LevelWinScreen");
             game.Wait(1);
         },
     .apart = {std::begin(BestScores), std::end(BestScores)}},
};

INSTANTIATE_TEST_SUITE_P(, CrashAtEveryWrite, testing::ValuesIn(Actions),
                         [](const testing::TestParamInfo<Action>& action) { return action.param.name; });

}  // namespace
