/*
 * Checks booster stocks and incremental upgrades against what they save in Prefs and report. Each
 * test boots with a config text and, where it needs them, saved values, then acts on the live
 * config objects and reads back Prefs, the quoted cost or the labels of a card. The level of an
 * upgrade is read from Prefs, so a test can set one just by writing its key.
 */
#include "economy/upgrades/upgrades.h"

#include <climits>

#include "economy/boosters/generic_booster_config.h"
#include "economy/upgrades/incremental_button.h"
#include "economy/upgrades/incremental_manager.h"
#include "engine/storage/prefs.h"
#include "engine/ui/graphics/label.h"
#include "startup/config/ab_test_handler.h"
#include "startup/game_test.h"

using namespace Engine;
using namespace Gonflo;

namespace {

class BoosterStockTest : public Testing::GameTest {};
class UpgradesTest : public Testing::GameTest {};

TEST_F(BoosterStockTest, AGrantAddsToTheSavedStockAndOnlyANewStockIsSeeded) {
    BootServices("{}", R"({"ZendralBoosterCountSTEEL": 9})");
    GenericBoosterConfig steel("STEEL", TransactionItem::booster_steel);
    // The 2 are added to the 9 already saved, which gives 11. As a stock exists, no seed is
    // reported for it.
    steel.Add(2, TransactionInfo::Null);
    EXPECT_EQ(Prefs::GetInt("ZendralBoosterCountSTEEL"), 11);
    EXPECT_THAT(Reported("booster_steel"), testing::IsEmpty());

    GenericBoosterConfig freeze("FREEZE", TransactionItem::booster_freeze);
    freeze.Init();
    // The second call finds the stock that the first one saved, so the seed is reported once.
    freeze.Init();
    EXPECT_EQ(Reported("booster_freeze").size(), 1u);
    for (int use = 0; use < 4; ++use) freeze.Use(TransactionInfo::FromLevel);
    // The default of -1 tells a stock that was saved as 0 from a key that is missing.
    EXPECT_EQ(Prefs::GetInt("ZendralBoosterCountFREEZE", -1), 0);
    EXPECT_EQ(Reported("UseBooster").size(), 4u);
}

TEST_F(UpgradesTest, BothListsShareTheSavedLevelWhichStopsAtTheLastPrice) {
    BootServices(R"({"IncrementalTest": {"isEnabled": true, "useNewConfigs": true}})",
                 R"({"ZendralIncrementalLevelMOVES": 4})");
    IncrementalConfig& offSale = Upgrades::Instance().incrementalConfigs.front();
    IncrementalConfig& moves = Upgrades::Instance().Moves();
    ASSERT_NE(&offSale, &moves);
    // The upgrade is made on one object and read from the other: level 4 becomes 5 for both, as
    // they share a key.
    offSale.Upgrade();
    EXPECT_EQ(moves.CurrentLevel(), 5);
    EXPECT_EQ(moves.UpgradeCost(), moves.prices[5]);
    EXPECT_TRUE(IncrementalManager::IsRVLevel(moves));
    EXPECT_EQ(Upgrades::Instance().Speed().Evaluate(0), 1);

    // Five prices have the indices 0 to 4, so level 5 has none: the upgrade leaves the level alone
    // and the cost is 0.
    moves.prices.resize(5);
    moves.Upgrade();
    EXPECT_EQ(moves.CurrentLevel(), 5);
    EXPECT_EQ(moves.UpgradeCost(), 0);
    EXPECT_FALSE(moves.CanUpgrade() || IncrementalManager::IsRVLevel(moves));
}

TEST_F(UpgradesTest, ThePriceFormulaSaturates) {
    BootServices(R"({"IncrementalTest": {"isEnabled": true, "usePriceFormula": true, "baseUpgradeCost": 100,
                                         "additionalUpgradeCost": 10}})");
    IncrementalConfig& moves = Upgrades::Instance().Moves();
    moves.costMultiplier = 1.5f;
    for (const auto& [level, cost] : {std::pair{0, 76}, {3, 235}, {198, INT_MAX}, {199, 0}}) {
        Prefs::SetInt("ZendralIncrementalLevelMOVES", level);
        EXPECT_EQ(moves.UpgradeCost(), cost) << "at level " << level;
    }

    // The loop leaves level 199, where the cost is 0 anyway. Back at level 3, which cost 235, the
    // 0 can come just from the negative base.
    Prefs::SetInt("ZendralIncrementalLevelMOVES", 3);
    ABTestHandlerSO::Instance().incrementalTest.baseUpgradeCost = -100;
    EXPECT_EQ(moves.UpgradeCost(), 0);
}

TEST_F(UpgradesTest, InTimedLevelsTheMovesCardShowsWhatTheClockGainsAndLeavesItsNextValue) {
    // At level 3 of the upgrade the clock of a level starts 6 s above its own 50.
    Boot(R"({"TimeCounterConfig": {"isEnabled": true, "turnOffMoves": true}})",
         R"({"GlobalPlayerPrefsInt_CurrentLevel": 8, "ZendralIncrementalLevelMOVES": 3})");
    RunSeconds(2.5f);
    const auto cards = FindAllInScene<IncrementalButton>();
    const auto time = std::ranges::find_if(cards, [](const IncrementalButton* card) {
        return card->object.ActiveInTree() && card->object.name == "MOVES";
    });
    ASSERT_NE(time, cards.end());
    const Object& change = *(*time)->object.Find("Change");
    // Each level is worth 2 s, so level 3 shows 6.
    EXPECT_EQ(change.Find("Now")->Require<Label>().Text(), "+6s");
    // The next value is not written in this mode: it stays as the card was made, with its arrow, at every level.
    EXPECT_EQ(change.Find("Next")->Require<Label>().Text(), "+2s");
    EXPECT_TRUE(change.Find("Next")->ActiveSelf() && change.Find("Arrow")->ActiveSelf());
    // At the last level too, where the moves card drops its next value.
    IncrementalConfig& moves = Upgrades::Instance().Moves();
    // One below the last level, so that a single upgrade reaches it. No frame runs before the
    // labels are read, so the card has to follow within the call.
    Prefs::SetInt("ZendralIncrementalLevelMOVES", moves.RoomLockedLevel() - 1);
    moves.Upgrade();
    ASSERT_TRUE(moves.IsAtLastLevel());
    EXPECT_EQ(change.Find("Now")->Require<Label>().Text(), fmt::format("+{}s", 2 * moves.CurrentLevel()));
    EXPECT_EQ(change.Find("Next")->Require<Label>().Text(), "+2s");
    EXPECT_TRUE(change.Find("Next")->ActiveSelf() && change.Find("Arrow")->ActiveSelf());
    EXPECT_TRUE(Shows("x1.05")) << "the other cards keep their next value";
}

}  // namespace
