/*
 * Walks the menus around the mini games: the list, the grid of boards, the carousel of cards, the
 * entry on the map and the offers after a win. A test boots with a few config records and prefs
 * that choose which of these menus appear, then taps through them and checks the texts, the
 * buttons and the saved prefs. Several tests also win, lose or retry a game to see which menu or
 * scene it leads back to. Game buttons go by short names such as Largest, while the prefs use
 * titles such as One Big Balloon.
 */
#include "engine/storage/resources.h"
#include "play/minigames/mini_game_test.h"

namespace Testing {
namespace {

// This and the next constant are bare members of a JSON object, without its outer braces, which
// BootWith adds.
constexpr const char* Order = R"("MiniGamesOrder": {"miniGamesList": ["Merge", "Largest", "Survival"]})";
constexpr const char* Carousel = R"("BrassfoldMasterTest": {"isEnabled": false})";
constexpr const char* WinCount = "MiniGameUnlockProgressionLevelCount";

class MiniGameMenusTest : public MiniGameTest {
protected:
    /// At level 6, with Merge open and Largest next.
    void BootWith(const std::string& records, const std::string& prefs = "{}") {
        // The doubled braces come out as single ones around both parts. A comma always follows the
        // order, so the records must hold at least one member; tests with nothing to set pass an
        // empty Publisher.
        Boot(WithMiniGame("Merge", 0, {.config = fmt::format("{{{}, {}}}", Order, records), .prefs = prefs}));
    }
    void EnterLevel() {
        Tap("Play");
        WaitForButton("MiniGamesBadge");
    }
    // A negative distance drags to the left and brings up the next card. For -45 the finger goes
    // from 270 through 255 and 240 to 225.
    void Swipe(int by) {
        Do("down 270 480");
        for (int step = 1; step <= 3; ++step) {
            Wait(0.05f);
            Do(fmt::format("move {} 480", 270 + by * step / 3));
        }
        Wait(0.05f);
        Do("up");
        Wait(0.5f);
    }
    void WinAndGoOn() {
        ASSERT_EQ(Play(), "won");
        Tap("Next");
    }
    // Continue may or may not come up on the way, so it is tapped inside the wait, as often as it
    // shows, until the awaited button is there.
    void PassSkinProgress(const std::string& awaited) {
        WaitUntil(awaited, [&] {
            if (HasButton("Continue")) Tap("Continue");
            return HasButton(awaited);
        });
    }
};

TEST_F(MiniGameMenusTest, LockedGamesAndBoardsSayWhyAndAVideoOpensAGame) {
    // Three of Merge's 25 boards are won, so Board 4 is the next to play and Board 5 is still
    // locked.
    BootWith(R"("Publisher": {})", R"({"MINIGAME_Merge Balloons": 3})");
    Tap("MiniGames");
    EXPECT_TRUE(Shows("3/25"));
    Tap("Buy");
    EXPECT_TRUE(Shows("Unlock after level 10 or with 500 coins"));
    Tap("Merge");
    EXPECT_EQ(Pref("MINIGAME_LEVEL"), 5);
    Tap("Board 5");
    EXPECT_TRUE(Shows("Level is locked!"));

    Tap("Back");
    Tap("Unlock");
    // The pref is awaited rather than read at once, because the game opens only after the video.
    WaitUntil("the unlock", [this] { return Pref("MINIGAME_UNLOCKED_One Big Balloon") == 1; });
    Tap("Largest");
    Tap("Board 1");
    WaitForMiniGame();
    // A mini game reports the level that it belongs to, 10 for Largest as in the text above, and
    // not the player's own.
    EXPECT_EQ(LevelState()["number"], 10);
    EXPECT_EQ(TakeEvents("analytics", "MiniGames_Started:Level_MiniGame_Largest:000").size(), 1u);
}

TEST_F(MiniGameMenusTest, WithoutTheGridTheLevelsListStartsAGameAtOnceAndSavesNothing) {
    // Both the grid and the carousel are off, which leaves the plain list behind the badge.
    BootWith(R"("ABTestList": {"MINIGAMES_GRID": false}, "MiniGamesCarousel": {"ActivatedOnAndroid": false})");
    EnterLevel();
    Tap("MiniGamesBadge");
    Tap("Back");
    EXPECT_EQ(LevelState()["phase"], "waiting");
    Tap("MiniGamesBadge");
    Tap("Merge");
    WaitForMiniGame();
    EXPECT_FALSE(HasButton("MiniGamesBadge"));
    WinAndGoOn();
    EXPECT_EQ(Reached("Merge"), 0);
    PassSkinProgress("MiniGamesBadge");
    // The level that the game was started from is still the one to play.
    EXPECT_EQ(LevelState()["number"], 6);
}

TEST_F(MiniGameMenusTest, EveryGameCanBeLeftInMidPlayForItsGrid) {
    // The games come from the catalogue itself, so one added there is tried here too.
    const Json catalogue = Engine::Resources::LoadJson("minigames/catalogue.json");
    for (const auto& [game, line] : catalogue.Members()) {
        SCOPED_TRACE(game);
        Enter(game);
        Hold(270, 700, 0.4f);
        Tap("Home");
        WaitForButton("Board 1");
        EXPECT_TRUE(Shows(line["title"].As<std::string>()));
    }
}

TEST_F(MiniGameMenusTest, AWinAfterARetryOrAReviveLeadsBackToTheGridOnTheMap) {
    for (const bool retries : {true, false}) {
        // Boards count from 0 here and from 1 on their buttons: this is Board 8, and winning it
        // leads on to Board 9.
        Enter("Splitter", 7);
        Hold(270, 700, 0.05f);
        WaitForPhase("lost", 60);
        if (retries) {
            Tap("Decline");
            Tap("Retry");
            WaitForMiniGame();
        } else {
            Revive();
        }
        WinAndGoOn();
        PassSkinProgress("Board 9");
    }
}

TEST_F(MiniGameMenusTest, HomeAfterARetryLeadsBackToTheMapThatTheGameWasStartedFrom) {
    Enter("Splitter", 7);
    Hold(270, 700, 0.05f);
    WaitForPhase("lost", 60);
    Tap("Decline");
    Tap("Retry");
    WaitForMiniGame();
    Tap("Home");
    WaitForScene(MapScene);
}

TEST_F(MiniGameMenusTest, TheListOpensAtTheSamePlaceEachTime) {
    BootWith(R"("Publisher": {})", R"({"GlobalPlayerPrefsInt_CurrentLevel": 41})");
    Tap("MiniGames");
    // At level 41 the list opens scrolled, with a later game in view and the first one out of it.
    EXPECT_TRUE(HasButton("ZigZag") && !HasButton("Merge"));
    const Json buttons = State()["buttons"];
    Tap("Back");
    Tap("MiniGames");
    // The buttons carry their positions, so equal lists mean an equal scroll as well as the same
    // games.
    EXPECT_EQ(State()["buttons"], buttons);
}

TEST_F(MiniGameMenusTest, WithEveryGameOpenTheListShowsWholeRowsDownToTheLastGame) {
    for (const char* size : {"540x960", "768x1024"}) {
        Boot({.config = R"({"ABTestList": {"MINIGAMES": true, "MINIGAMES_GRID": true}})", .level = 80, .size = size});
        Tap("MiniGames");
        const Json state = State();
        std::vector<int> rows;
        for (const Json& button : state["buttons"].Items())
            if (button["name"] != "Back") rows.push_back(button["y"].As<int>());
        // Three rows are the least that give a second step to compare with the first.
        ASSERT_GE(rows.size(), 3u) << size;
        // A row cut under the title would show its middle nearer the one after it.
        for (std::size_t row = 2; row < rows.size(); ++row)
            EXPECT_NEAR(rows[row] - rows[row - 1], rows[1] - rows[0], 1) << size;
        EXPECT_TRUE(HasButton("Survival")) << size;
    }
}

TEST_F(MiniGameMenusTest, AGameOpenedEarlyAtItsOwnLevelIsBuiltInPlaceOfThatLevel) {
    BootWith(R"("ABTestList": {"MINIGAMES_GRID": false})",
             R"({"GlobalPlayerPrefsInt_CurrentLevel": 10, "MINIGAME_UNLOCKED_One Big Balloon": 1})");
    Tap("MiniGames");
    Tap("Largest");
    WaitForMiniGame();
    // The level and the game share the number 10, so only the goal's text tells which of them was
    // built.
    EXPECT_TRUE(Shows("Hold until"));
}

TEST_F(MiniGameMenusTest, TheGridOfAGameBegunInALevelDoesNotHauntTheMap) {
    BootWith(R"("MiniGamesCarousel": {"ActivatedOnAndroid": false})");
    EnterLevel();
    Tap("MiniGamesBadge");
    Tap("Merge");
    Tap("Board 1");
    WaitForMiniGame();
    WinAndGoOn();
    PassSkinProgress("MiniGamesBadge");
    GoHome();
    WaitForButton("MiniGames");
}

TEST_F(MiniGameMenusTest, AMapEntryStartsItsGame) {
    BootWith(R"("Publisher": {})");
    Wait(3);
    // The entry lies under the upgrades until the map is pulled up.
    Do("down 400 420");
    // Four moves, to 400, 340, 280 and 220, pull the map up by 200 pixels in all.
    for (int y = 400; y >= 220; y -= 60) {
        Wait(0.2f);
        Do(fmt::format("move 400 {}", y));
    }
    Wait(0.5f);
    Do("up");
    Tap("MiniGame 5");
    WaitForMiniGame();
    EXPECT_TRUE(Shows("merge"));
}

TEST_F(MiniGameMenusTest, TheCarouselTurnsOneCardASwipeAndLeadsToTheGridAndBack) {
    BootWith(Carousel);
    EnterLevel();
    Tap("MiniGamesBadge");
    EXPECT_TRUE(Shows("Merge Balloons"));
    Swipe(-45);
    EXPECT_TRUE(Shows("Unlock after level 10") && HasButton("Unlock"));
    Swipe(45);
    // The row goes round: before the first game comes the last.
    Swipe(45);
    // The last game is locked too, so the absence of the second game's text is what tells the two
    // cards apart.
    EXPECT_TRUE(HasButton("Unlock") && !Shows("Unlock after level 10"));
    Swipe(-45);
    EXPECT_TRUE(Shows("Merge Balloons"));
    Tap("Play");
    WaitForButton("Board 1");
    // Back from the grid returns to the carousel, where Play must work again.
    Tap("Back");
    Tap("Play");
    Tap("Board 1");
    WaitForMiniGame();
}

TEST_F(MiniGameMenusTest, TheFirstGameIsOfferedForNoCoinsWhileItIsLocked) {
    // Before level 5 the first card is locked, and a win shows it filling up.
    BootWith(fmt::format(R"({}, "MiniGamesProgressionAtEnd": {{"ActivatedOnAndroid": true}})", Carousel),
             fmt::format(R"({{"{}": 3}})", LevelKey));
    WinAndGoOn();
    WaitForButton("Unlock");
    EXPECT_TRUE(Shows("Unlock after level 5"));
    // The next card, further right, has its price, which shows once it is in the middle and takes a finger already.
    const Json beside = State();
    const auto price = std::ranges::find_if(beside["buttons"].Items(), [](const Json& button) {
        return button["name"] == "Buy" && button["x"].As<float>() > 400;
    });
    ASSERT_NE(price, beside["buttons"].Items().end());
    // The card at the side already takes a finger, but its price is not yet among the buttons.
    EXPECT_FALSE(HasButton(" 500"));
    Hold((*price)["x"].As<float>(), (*price)["y"].As<float>(), 0.1f);
    EXPECT_TRUE(Shows("Unlock after level 10 or with 500 coins"));
    Swipe(-45);
    EXPECT_TRUE(Shows("Unlock after level 10") && HasButton(" 500"));

    // The first card's button opens it for nothing.
    Swipe(45);
    const int coins = Coins();
    const Json state = State();
    // Searched by text and not by name; the text has a leading space, as the price of 500 does.
    const auto free = std::ranges::find(state["buttons"].Items(), Json(" 0"), [](const Json& b) { return b["text"]; });
    ASSERT_NE(free, state["buttons"].Items().end());
    Hold((*free)["x"].As<float>(), (*free)["y"].As<float>(), 0.1f);
    EXPECT_EQ(Pref("MINIGAME_UNLOCKED_Merge Balloons"), 1);
    EXPECT_EQ(Coins(), coins);
    EXPECT_TRUE(Shows("Merge Balloons") && HasButton("Play"));
}

TEST_F(MiniGameMenusTest, WinsFillTheNextCardWhichThenStaysOpen) {
    // Four wins stand at 0.8, a fifth of the card for each, so the next win fills it and sets the
    // count back to 0.
    BootWith(fmt::format(R"({}, "MiniGamesProgressionAtEnd": {{"ActivatedOnAndroid": true}})", Carousel),
             fmt::format(R"({{"{}": 4, "MINIGAME_UNLOCK_PROGRESSION_10": 0.8}})", WinCount));
    EnterLevel();
    Tap("MiniGamesBadge");
    Tap("Close");
    // Looking at the carousel and closing it adds nothing; only a win does.
    EXPECT_FLOAT_EQ(Pref("MINIGAME_UNLOCK_PROGRESSION_10").As<float>(), 0.8f);

    WinAndGoOn();
    EXPECT_TRUE(HasButton("Unlock"));
    // The card opens in view: it still says Unlock when it appears, and Play once it has filled
    // up.
    Wait(2);
    EXPECT_TRUE(Shows("One Big Balloon") && HasButton("Play"));
    EXPECT_EQ(Pref("MINIGAME_UNLOCKED_One Big Balloon"), 1);
    EXPECT_EQ(Pref(WinCount), 0);

    // The grid waits for the next scene.
    Tap("Play");
    WaitUntil("the win screen to close", [this] { return !HasScreen("LevelWinScreen"); });
    Wait(3);
    EXPECT_TRUE(HasButton("Board 1") && Shows("One Big Balloon"));
}

TEST_F(MiniGameMenusTest, ACarouselThatDeclinesStillClosesTheWinScreen) {
    BootWith(R"("MiniGamesProgressionAtEnd": {"ActivatedOnAndroid": true})");
    EnterLevel();
    WinAndGoOn();
    // Either way out will do: another scene, or the next level waiting for its first touch.
    WaitUntil("the level to be left", [this] { return Scene() != LevelScene || LevelState()["phase"] == "waiting"; });
}

TEST_F(MiniGameMenusTest, ARemoteBonusFrequencyOfNoneOffersABonusAfterEveryLevel) {
    // Level 4 is past the first that offers (3), and only an offer after every level reaches it.
    Boot({.config = R"({"ABTestList": {"MINIGAMES": true}, "QW_BonusLevel": {"Active": true, "FreqLvl": 0}})",
          .level = 4});
    GoOnward();
    ASSERT_EQ(Play(), "won");
    Tap("Next");
    WaitUntil("the bonus offer", [this] {
        if (HasButton("Continue")) Tap("Continue");
        return Shows("Bonus level!");
    });
    Tap("Play");
    WaitForMiniGame();
}

// On a tall screen the page of boards shares its spare height above and below its block: the first and the last
// row are as far from the page's foot as the game's tile is from its head.
TEST_F(MiniGameMenusTest, TheBoardsStandInTheMiddleOfATallPage) {
    for (const char* size : {"540x960", "450x1050", "414x896", "1080x2400"}) {
        Boot(WithMiniGame("Merge", 0, {.size = size}));
        Tap("MiniGames");
        Tap("Merge");
        Wait(1);
        const Json layout = Do("layout");
        // The smallest top and the largest foot are gathered over the tile and the boards. If no
        // such box is found, the foot stays 0 and the assertion below stops the test.
        float top = INFINITY, bottom = 0, back = 0;
        for (const Json& box : layout["boxes"].Items()) {
            const std::string what = box["what"].As<std::string>();
            const float y = box["y"].As<float>(), height = box["height"].As<float>();
            if (what == "Back") back = y + height;
            if (what.starts_with("Board ") || what == "Merge Balloons") {
                top = std::min(top, y);
                bottom = std::max(bottom, y + height);
            }
        }
        const float screen = std::stof(std::string(size).substr(std::string(size).find('x') + 1));
        // The margin at the foot may be at most half as large again as the one at the head: with
        // 200 pixels between the back button and the tile, fewer than 300 may stay empty below the
        // boards.
        ASSERT_GT(bottom, 0) << size;
        // Above: the top bar with the back button, the game's tile; below: the page alone.
        EXPECT_LT(screen - bottom, (top - back) * 1.5f) << size << ": the boards end at " << bottom;
    }
}

}  // namespace
}  // namespace Testing
