#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>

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

/// The game's statistics for its analytics count each thing as it is shown (the coins as they land, a spin as the
/// wheel turns), apart from what pays for it.
bool IsCountedApart(const std::string& key) {
    return key == "GameGlobalStats";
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
        if (text(0) != "InventoryData") continue;
        const Json inventory = Json::Parse(text(2), "InventoryData");
        if (const Json* coins = inventory["Models"].Find(Testing::SavedKeys::Coins))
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
    using PlayTest::Boot;
    using PlayTest::Do;
    using PlayTest::HasButton;
    using PlayTest::Hold;
    using PlayTest::Kill;
    using PlayTest::LevelScene;
    using PlayTest::LevelState;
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
    /// Whether to go to the background and back before the action, which saves what came before it. A prize that
    /// waits for its claim is paid by that, so its action starts in the foreground.
    bool settle = true;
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
        if (!GetParam().settle) return;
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
    std::set<std::string> keys;
    for (const Saved* side : {&before, &after})
        for (const auto& entry : *side) keys.insert(entry.first);
    for (const std::string& key : keys) {
        const std::string value = Lookup(after, key);
        if (Lookup(before, key) == value || IsCountedApart(key) || std::ranges::count(action.apart, key)) continue;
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
    RecordProperty("writes", count);
    const Saved before = RunUntil(1);
    for (int nth = 2; nth <= count; nth += WriteStride) ExpectWhole(GetParam(), before, after, RunUntil(nth), nth);
}

/// Follows the roulette, seconds after the payment; a relaunch wears what was bought.
constexpr const char* WornInTheShop = "file PRESELECTED_ITEM_SAVE.json";

/// The records of the best score, which the score's views and the analytics take as the win is shown.
constexpr const char* BestScores[] = {"BinaryPrefs_BestScore", "QZKelda_HighScore"};

constexpr const char* PassOn = R"({"BattlePassRemoteConfig": {"isEnabled": true, "addExperienceValue": 30}})";

const Player::Options DailyRewards{
    .config = R"({"ABTestList": {"NEW_DAILY_REWARDS": true, "NEW_SPINNING_WHEEL": true},
                                                  "DailyRewardConfig": {"isEnabled": true}})",
    .level = 5,
    .prefs = R"({"DailyRewardFreeTutorialDone": 1, "DailyReward_WasTutorialDisplayed": 1})"};

/// Spins the prize wheel with that button, takes the prize and closes it.
void SpinTheWheel(Player& game, const std::string& button) {
    game.Tap(button);
    game.WaitForButton("Claim");
    for (const char* next : {"Claim", "Close"}) {
        game.Wait(0.5f);
        game.Tap(next);
    }
    game.Wait(1);
}

void WinTheLevel(Player& game) {
    if (game.Play() != "won") throw std::runtime_error("the level was lost");
    game.WaitForButton("Next");
}

/// Plays on until the camera leaves the last room: from there on, the balloons only drain into the chest.
void PlayToTheEndRoom(Player& game) {
    const auto inTheEndRoom = [&game] {
        const Json level = game.LevelState();
        return level["phase"] == Json("climbing") &&
               std::ranges::none_of(level["locks"].Items(), [](const Json& lock) { return lock.As<int>() > 0; });
    };
    while (!inTheEndRoom())
        if (game.Do("playfor 0.1")["result"].As<std::string>() != "stuck") throw std::runtime_error("the level ended");
}

constexpr const char* SurvivalOn = R"({"ABTestList": {"NEW_SURVIVAL": true}})";
constexpr const char* ChaseOn = R"({"ABTestList": {"CHEST_CHASE_UNLOCK_LEVEL": 4}})";
constexpr const char* RaceOn = R"({"ABTestList": {"EPISODE_RACE": true}})";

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
    // Without the chest popup, the win itself opens or fills the chest, and its coins fly for a while after it.
    {.name = "WinThatOpensTheEndChest",
     .options = {.level = 5, .prefs = R"({"ZOOM_CHEST_VALUE": 20})"},
     .reach =
         [](Player& game) {
             game.Tap("Play");
             game.WaitForScene(Player::LevelScene);
             PlayToTheEndRoom(game);
         },
     .act = [](Player& game) { game.WaitForButton("Next"); },
     .apart = {std::begin(BestScores), std::end(BestScores)}},
    {.name = "WinThatFillsTheEndChest",
     .options = {},
     .reach = PlayToTheEndRoom,
     .act = [](Player& game) { game.WaitForButton("Next"); },
     .apart = {std::begin(BestScores), std::end(BestScores)}},
    {.name = "Upgrade",
     .options = {.level = 5, .prefs = R"({"Zendral.Currency.Current": 9000})"},
     .reach = [](Player& game) { game.WaitForButton("UpgradeMoves"); },
     .act =
         [](Player& game) {
             game.Tap("UpgradeMoves");
             game.Wait(1);
         }},
    {.name = "EnergyRefill",
     .options = {.cohort = "lives_and_energy",
                 .level = 8,
                 .prefs = R"({"Zendral.Currency.Current": 2000, "CurrentEnergy": 2})"},
     .reach =
         [](Player& game) {
             game.Tap("Play");
             game.WaitForScene(Player::LevelScene);
             game.Do("playfor 1");
             game.WaitForButton("RechargeWithCoins");
         },
     .act =
         [](Player& game) {
             // Play goes on straight away, and pays for the balloons that were rising.
             game.Tap("RechargeWithCoins");
         }},
    {.name = "CalendarDay",
     .options = DailyRewards,
     .reach = [](Player& game) { SpinTheWheel(game, "Spin"); },
     .act =
         [](Player& game) {
             game.Tap("Claim");
             game.Wait(2);
         }},
    {.name = "PrizeWheel",
     .options = DailyRewards,
     .reach = [](Player& game) { game.WaitForButton("Spin"); },
     .act = [](Player& game) { SpinTheWheel(game, "Spin"); }},
    {.name = "TicketSpin",
     .options = {.config = R"({"ABTestList": {"NEW_DAILY_REWARDS": true, "NEW_SPINNING_WHEEL": true}})",
                 .level = 5,
                 .prefs = R"({"DailyRewardFreeTutorialDone": 1, "LAST_DAILY_REWARD_WHEEL_DATE": "46402.1",
                    "InventoryData": "{\"Models\": {\"SpinWheelTickets\": {\"Id\": \"SpinWheelTickets\", \"Amount\": 1}}}"})"},
     .reach =
         [](Player& game) {
             game.Wait(0.5f);
             game.Tap("DailyReward");
             game.Wait(0.5f);
         },
     .act = [](Player& game) { SpinTheWheel(game, "SpinTicket"); }},
    {.name = "BattlePassFree",
     .options = {.config = PassOn, .level = 4},
     .reach =
         [](Player& game) {
             game.Tap("Pass");
             game.Wait(0.5f);
         },
     .act =
         [](Player& game) {
             game.Tap("ClaimFree");
             game.Wait(1);
         }},
    {.name = "BattlePassPremium",
     .options = {.config = PassOn, .level = 5, .prefs = R"({"BattlePass_Level": 3})"},
     .reach =
         [](Player& game) {
             game.Tap("BattlePass");
             game.Wait(0.5f);
         },
     .act =
         [](Player& game) {
             game.Tap("ClaimAll");
             game.Wait(1);
         }},
    {.name = "Quest",
     .options = {.level = 5,
                 .prefs = R"({"QuestsState": "{\"active\": true, \"currentQuest\": 1, \"questProgress\": 999}"})"},
     .reach = [](Player& game) { game.WaitForButton("Claim"); },
     .act =
         [](Player& game) {
             game.Tap("Claim");
             game.Wait(2);
         }},
    {.name = "Mission",
     .options = {.config = R"({"QW_Missions": {"Active": true, "startLevel": 5}})",
                 .level = 5,
                 .prefs = R"({"MissionLevel": 21, "Zendral.Currency.Current": 9000})"},
     .reach =
         [](Player& game) {
             game.Tap("UpgradeMoves");
             game.WaitForButton("ClaimMission");
         },
     .act =
         [](Player& game) {
             game.Tap("ClaimMission");
             game.Wait(2);
         }},
    {.name = "WinNext",
     .options = {},
     .reach = WinTheLevel,
     .act =
         [](Player& game) {
             game.Tap("Next");
             game.Wait(3);
         }},
    {.name = "WinClaimFiveTimes",
     .options = {},
     .reach = WinTheLevel,
     .act =
         [](Player& game) {
             game.Tap("Claim");
             game.Wait(4);
         }},
    {.name = "BoosterByVideo",
     .options = {.level = 9, .prefs = R"({"ZendralBoosterCountSHRINK": 0})"},
     .reach =
         [](Player& game) {
             game.Tap("Play");
             // Collecting the new booster starts play, and the boosters wake a moment after.
             game.Tap("Collect");
             game.WaitForButton("AddShrink");
             game.Wait(3);
         },
     .act =
         [](Player& game) {
             game.Tap("AddShrink");
             game.Wait(3);
         }},
    {.name = "FreeCoins",
     .options = {.level = 5},
     .reach = [](Player& game) { game.WaitForButton("FreeCoins"); },
     .act =
         [](Player& game) {
             game.Tap("FreeCoins");
             game.Wait(4);
         }},
    {.name = "SurvivalTicket",
     .options = {.config = R"({"ABTestList": {"NEW_SURVIVAL": true}, "Publisher": {"debugPanel": true}})",
                 .level = 5,
                 .prefs = R"({"Zendral.Currency.Current": 199})"},
     .reach =
         [](Player& game) {
             game.Tap("SurvivalMode");
             game.Wait(1);
             game.Tap("Tickets");
         },
     .act =
         [](Player& game) {
             game.Tap("Buy");
             game.Wait(1);
         }},
    {.name = "SurvivalPrize",
     .options = {.config = SurvivalOn, .level = 5, .prefs = R"({"CurrentStepKey": 6, "NbSurvivalPlayedKey": 2})"},
     .reach =
         [](Player& game) {
             game.Tap("SurvivalMode");
             game.Wait(1);
         },
     .act =
         [](Player& game) {
             game.Tap("Claim");
             game.Wait(3);
         }},
    {.name = "MiniGameReward",
     .options = {.config = R"({"ABTestList": {"MINIGAMES": true, "MINIGAMES_GRID": true},
                               "MiniGamesOrder": {"miniGamesList": ["Merge"]}})",
                 .level = 6},
     .reach =
         [](Player& game) {
             game.Tap("MiniGames");
             game.Tap("Merge");
             game.Tap("Board 1");
             game.Wait(3);
             WinTheLevel(game);
         },
     .act =
         [](Player& game) {
             game.Tap("Next");
             game.Wait(3);
         }},
    {.name = "ChestChase",
     .options = {.config = ChaseOn, .level = 4},
     .reach =
         [](Player& game) {
             game.WaitForScreen("ChestChasePopup");
             game.Boot({.config = ChaseOn, .level = 5, .prefs = R"({"LEVEL_TO_FINISH": 6})"});
             game.Tap("Play");
             game.WaitForScene(Player::LevelScene);
             WinTheLevel(game);
             game.Tap("Next");
             game.Tap("Continue");
             game.WaitForButton("Double");
         },
     .act =
         [](Player& game) {
             game.Tap("Double");
             game.WaitForText("1000");
             game.Tap("Close");
             game.Wait(1);
         }},
    {.name = "RaceReward",
     .options = {.config = RaceOn, .level = 13, .prefs = R"({"LastEpisodeRaceDay": 15, "RaceStartingLevel": 13})"},
     .reach =
         [](Player& game) {
             // The offer pops in.
             game.Wait(1);
             game.Tap("Start");
             game.WaitForButton("Race");
             game.Kill();
             // One short level from the finish.
             game.Boot({.config = RaceOn,
                        .level = 5,
                        .prefs = R"({"RaceStartingLevel": -8})",
                        .clock = "2027-01-15T10:30:00Z"});
             game.Tap("Play");
             game.WaitForScene(Player::LevelScene);
             WinTheLevel(game);
             game.Tap("Next");
             game.Tap("Continue");
             game.WaitForButton("Claim");
             game.Wait(1);
         },
     .act =
         [](Player& game) {
             game.Tap("Claim");
             game.Wait(2);
         },
     .settle = false},
};

INSTANTIATE_TEST_SUITE_P(, CrashAtEveryWrite, testing::ValuesIn(Actions),
                         [](const testing::TestParamInfo<Action>& action) { return action.param.name; });

}  // namespace
