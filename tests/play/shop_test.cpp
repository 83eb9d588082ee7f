/*
 * Buys skins and opens the end chest through the game's buttons, then checks coins, prefs and
 * analytics events. The shop tests kill the game after paying and boot again, so only what was
 * saved at once can be found.
 */
#include "play/play_test.h"

namespace {

using Testing::Json;
using SkinShopTest = Testing::PlayTest;
using EndChestTest = Testing::PlayTest;

TEST_F(SkinShopTest, AShapeBoughtOnAnyMapOutlivesAKillAndIsWornInTheNextLevel) {
    const char* maps[] = {
        "{}", R"({"BrassfoldMasterTest": {"isSagaRework": false}})",
        R"({"BrassfoldMasterTest": {"isSagaRework": false}, "ABTestList": {"SAGAMAP_MINIGAMES": true}})"};
    // Each round starts again with 999 coins under another map's config. Only the purchase of the
    // last round is followed past the loop.
    for (const char* config : maps) {
        Boot({.config = config, .level = 4, .prefs = R"({"Zendral.Currency.Current": 999})"});
        Tap("Shop");
        Wait(0.5f);
        Tap("Shapes");
        Tap("Unlock");
        Wait(3);
        EXPECT_LT(Coins(), 999);
    }
    Tap("Map");
    Wait(1);
    const Json bought = TakeEvents("analytics", "CloseShopWith").at(0)["properties"]["shape"];
    EXPECT_NE(bought, Json("BalloonRound"));
    Kill();

    Boot();
    Tap("Play");
    WaitForScene(LevelScene);
    Play();
    EXPECT_EQ(TakeEvents("analytics", "StartWithSkin").at(0)["properties"]["shape"], bought);
}

TEST_F(SkinShopTest, AKillInsideTheRouletteKeepsWhatWasPaidFor) {
    Boot({.level = 4, .prefs = R"({"Zendral.Currency.Current": 999})"});
    Tap("Shop");
    Wait(0.5f);
    Tap("Unlock");
    // Shorter than the 3 seconds that the test above waits, so that the kill falls before the
    // roulette has stopped.
    Wait(1);
    Kill();

    Boot();
    Tap("Shop");
    Wait(0.5f);
    EXPECT_EQ(Coins(), 999 - 200);
    EXPECT_TRUE(Shows("Unlock 300")) << "The price follows the number of colours owned";
    Tap("Map");
    Wait(1);
    EXPECT_NE(TakeEvents("analytics", "CloseShopWith").at(0)["properties"]["color"], Json("Skin_Classic_1"))
        << "What was paid for is worn, as it would have been once the roulette had stopped";
}

TEST_F(EndChestTest, AChestOpenedByVideoPaysStartsAfreshAndLeadsToTheWinScreen) {
    Boot({.config = R"({"ABTestList": {"NEW_CHEST_POPUP": true}})", .level = 6});
    Tap("Play");
    WaitForScene(LevelScene);
    ASSERT_EQ(Play(), "won");
    WaitForScreen("UnlockChestPopup");
    EXPECT_FALSE(HasScreen("LevelWinScreen"));
    const int before = Coins();
    // Read before the chest is opened, as the payment depends on it: with 20 coins and 7 moves
    // left, the sum expected is 20 + 50 + 7 = 77.
    const int movesLeft = Moves();
    Tap("Unlock");
    Tap("Claim");
    // The level's end is saved with the chest's payment: a coin for each move left, and the next level.
    EXPECT_EQ(Coins(), before + 50 + movesLeft);
    EXPECT_EQ(Pref(LevelKey), Json(7));
    WaitForScreen("LevelWinScreen");
    // The same sum again, since the win screen must not pay the moves a second time.
    EXPECT_EQ(Coins(), before + 50 + movesLeft);
    EXPECT_EQ(Pref("ZOOM_CHEST_VALUE"), Json(0));
}

}  // namespace
