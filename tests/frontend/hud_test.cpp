/*
 * Runs the level scene and checks what surrounds play: the home, settings, back and mini-game
 * buttons, the level and move counts, the progress line, the words of praise, the score and the
 * moves banner. A test opens a level, often with JSON to switch features, then sets shared state
 * or calls a manager directly, lets frames or seconds pass, and looks for texts and for buttons
 * that can be tapped. Several change stored state and reload the scene, because the new scene is
 * what should show it.
 */
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/storage/prefs.h"
#include "engine/text/world_text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/layout_check.h"
#include "framework/events/game_events.h"
#include "framework/ui/ui_frame.h"
#include "frontend/level_ui_test.h"
#include "frontend/screens/hud/button_back_in_game.h"
#include "frontend/screens/hud/hud_helpers.h"
#include "frontend/screens/hud/texts/chearing_text.h"
#include "frontend/screens/hud/texts/moves_added_popup.h"
#include "frontend/screens/menu_manager.h"
#include "frontend/screens/top_bar/top_border_handler.h"
#include "gameplay/flow/moves/canvas_move.h"
#include "gameplay/flow/moves/move_grant.h"
#include "gameplay/flow/room/level.h"
#include "gameplay/flow/score/current_level.h"
#include "gameplay/flow/score/forced_level.h"
#include "gameplay/flow/score/scores.h"
#include "gameplay/locks/rope_base.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/global_variables.h"
#include "theme/typography.h"

using namespace Engine;
using namespace Gonflo;

namespace {

/// A level of four rooms: the pan waits a second, takes three, and closes in on the first room.
constexpr float AfterTheOpeningPan = 5;

class Hud : public Testing::LevelUiTest {
protected:
    // Loads the level scene again without leaving through a button; the three frames give it time
    // to set itself up.
    void ReloadLevel() {
        QZSceneManager::LoadScene(SceneIndex::Level);
        RunFrames(3);
    }

    /// Numbers in the room down the whole middle of the screen, leaving a word over the balloons no place clear of
    /// them.
    static Object& FillTheRoomWithNumbers() {
        // The numbers hang under one parent, so the caller can remove them together with a single
        // Destroy.
        Object& column = Object::Create("Numbers");
        const Camera& camera = *Camera::Main();
        for (float y = 0; y < Screen::Size().y; y += 30) {
            const Ray ray = camera.ScreenPointToRay({Screen::Size().x / 2, y});
            Object& number = column.AddChild("Number");
            // Finds where the ray crosses the plane z = 0. From an origin at z = -10 with a
            // direction of 0.5 in z, the distance is 10 / 0.5 = 20, and -10 + 20 * 0.5 = 0. The
            // ray must not run parallel to that plane.
            number.transform.SetPosition(ray.At(-ray.origin.z / ray.direction.z));
            number.Add<WorldText>("88", Theme::Type::Outlined(1));
        }
        return column;
    }

    void TouchRoom() {
        Input::PressFinger({270, 450});
        RunFrames(2);
        Input::LiftFinger();
        RunFrames(2);
    }
};

TEST_F(Hud, TheGearStandsInForHomeOnTheFirstLevelsAndLeavesDuringPlay) {
    OpenLevel(3);
    EXPECT_TRUE(CanTap("Settings"));
    EXPECT_FALSE(CanTap("Home") || CanTap("Sound"));
    StartPlay();
    EXPECT_FALSE(CanTap("Settings"));
    // Play hid the gear only for this run of the scene; loading it again brings the gear back.
    ReloadLevel();
    EXPECT_TRUE(CanTap("Settings"));
}

TEST_F(Hud, EachSceneShowsItsOwnLevelAndMoves) {
    OpenLevel(10);
    EXPECT_TRUE(Shows("Level 10"));
    // A forced level takes the place of the current one, 10, in the new scene.
    ForcedLevel::Set(3);
    ReloadLevel();
    CanvasMove::Instance()->SetNumberOfMove(123);
    EXPECT_TRUE(Shows("Level 3") && Shows("123"));
}

TEST_F(Hud, TheLineAtTheFootFillsWithWhatTheLocksArePaid) {
    OpenLevel(3);
    StartPlay();
    FullScreenProgressBar& line = *FindInScene<FullScreenProgressBar>();
    GameManager& game = *GameManager::Instance();
    ASSERT_EQ(game.GetRoomsCount(), 4);
    RopeBase& lock = *game.Rooms()[0]->object.GetInChildren<RopeBase>();
    RunSeconds(1);
    // Pays half of the first room's lock. With four rooms in the level, the line should come to
    // 0.5 / 4 = 0.125.
    lock.UpdateValue(lock.value / 2);
    // The line moves to its new value over time, so the check waits for it to settle.
    RunSeconds(4);
    EXPECT_NEAR(line.Shown(), 0.125f, 0.01f);
    EXPECT_FLOAT_EQ(line.materials[0]->GetFloat(Property::CurrentProgress), line.Shown());
    EXPECT_TRUE(line.object.Find("Fill")->ActiveSelf());

    // The mini-game mode hides the fill without any change in what was paid, and takes effect
    // within a frame.
    GlobalVariables::Instance().gameMode = EGameMode::MINIGAME_MODE;
    RunFrames();
    EXPECT_FALSE(line.object.Find("Fill")->ActiveSelf());
    GlobalVariables::Instance().gameMode = EGameMode::NORMAL_MODE;
}

TEST_F(Hud, HomeGoesToTheMapAfterItsInterstitial) {
    OpenLevel(4, R"({"Publisher": {"interstitials": true}})");
    int notices = 0;
    TopBorderHandler::Instance()->onBackToMainMenu.Subscribe(*this, [&] { ++notices; });
    StartPlay();
    Tap("Home");
    // The tap does not leave at once: the interstitial comes first, with the level scene still
    // loaded.
    EXPECT_EQ(Scene(), SceneIndex::Level);
    // The leaving is already under way, so there is nothing to do here but wait for it.
    ExpectToLeave([] {});

    EXPECT_EQ(Scene(), SceneIndex::ReworkedSagaMap);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(Reported("ButtonHome").size(), 1u);
    EXPECT_TRUE(TopBorderHandler::TutorialDone());
    EXPECT_TRUE(CanTap("Settings"));
    EXPECT_FALSE(Shows("MOVES"));
}

TEST_F(Hud, HomeFromAMiniGameOfTheLevelSceneReturnsToTheCurrentLevel) {
    OpenLevel(7);
    ReloadLevel();
    GlobalVariables::Instance().gameMode = EGameMode::MINIGAME_MODE;
    ForcedLevel::Set(5);
    // Home leads back into the level scene instead of to the map, and the forced 5 must give way
    // to the current level, 7.
    ExpectToLeave([&] { Tap("Home"); });
    EXPECT_EQ(Scene(), SceneIndex::Level);
    EXPECT_TRUE(Shows("Level 7"));
}

TEST_F(Hud, TheBackButtonReloadsTheLevel) {
    OpenLevel(2);
    StartPlay();
    // The button is shown by hand here, since the test is about what a tap on it does.
    ButtonBackInGame::Instance()->Show();
    ExpectToLeave([&] { Tap("Back"); });
    EXPECT_EQ(Scene(), SceneIndex::Level);
    EXPECT_EQ(Reported("ButtonBackInGame").size(), 1u);
}

TEST_F(Hud, ATouchStartsPlayWhenTheBadgeHidesThePlayButton) {
    OpenLevel(7, R"({"ABTestList": {"SAGAMAP_MINIGAMES": true, "MINIGAMES_BUTTON_INGAME": true}})");
    // With both switches on, the play button is out of reach, so a touch in the room has to start
    // the game in its place.
    EXPECT_FALSE(CanTap("Play"));
    TouchRoom();
    EXPECT_TRUE(GameManager::Instance()->GameHasStarted());
}

TEST_F(Hud, TheMiniGamesButtonHasNewsUntilTheLatestOneIsOpened) {
    // Turning the badge off leaves the play button in place, which the last step taps.
    OpenLevel(7, R"({"ABTestList": {"SAGAMAP_MINIGAMES": true, "MINIGAMES_BUTTON_INGAME": true},
                     "MiniGamesBadgeInGame": {"ActivatedOnAndroid": false}})");
    // The buttons stay, and take touches, while the opening pan shows the rooms under them.
    RunSeconds(0.6f);
    // Makes sure the pan is still running; otherwise the next check would say nothing about
    // buttons during it.
    ASSERT_TRUE(GameManager::Instance()->InOpeningPan());
    EXPECT_TRUE(CanTap("MiniGames"));
    RunSeconds(AfterTheOpeningPan);
    EXPECT_TRUE(CanTap("MiniGames") && Shows("!"));
    // Once the stored mini-game level is 5, the mark must be gone from the next scene.
    Prefs::SetInt("MINIGAME_LEVEL", 5);
    ReloadLevel();
    RunSeconds(AfterTheOpeningPan);
    EXPECT_FALSE(Shows("!"));
    Tap("Play");
    EXPECT_TRUE(GameManager::Instance()->GameHasStarted());
}

TEST_F(Hud, TheInflationOfferComesEveryFewLevelsFromTheFirst) {
    // The pair is the first level with an offer and the step between offers: 4, then 4 + 3 = 7.
    // Only the step is replaced in the loop, so the start stays at 4 and level 3 gets no offer in
    // any round.
    OpenLevel(3, R"({"ABTestList": {"PRE_LEVEL_BOOSTER_FREQ": [4, 3]}})");
    // A frequency of -1 offers it at every level, and so does one of 0.
    for (const auto& [frequency, expected] :
         std::vector<std::pair<int, std::vector<int>>>{{3, {4, 7}}, {-1, {4, 5, 6, 7}}, {0, {4, 5, 6, 7}}}) {
        ABTestHandlerSO::Instance().PRE_LEVEL_BOOSTER_FREQUENCY = frequency;
        std::vector<int> offered;
        for (int level = 3; level <= 7; ++level) {
            // The offer is decided for the level in the scene, so each level needs a reload of its
            // own.
            CurrentLevel::Set(level);
            ReloadLevel();
            // It shows once the opening pan has come down to the first room.
            RunSeconds(AfterTheOpeningPan);
            if (CanTap("DoubleInflation")) offered.push_back(level);
        }
        EXPECT_EQ(offered, expected) << "every " << frequency;
    }
}

TEST_F(Hud, TheBouncingPraiseGoesByTheBalloonsSize) {
    OpenLevel(3, R"({"GameConfig": {"add_juiciness": true}})");
    // The word is held back at 0.4 and shown from 0.7, so the limit lies somewhere between them.
    for (const auto& [power, shown] : {std::pair(0.4f, false), {0.7f, true}, {1.f, true}}) {
        MenuManager::Instance()->DOCongrats("Bravo", power);
        RunSeconds(0.3f);
        EXPECT_EQ(Shows("Bravo"), shown) << power;
        // Lets the word go entirely, so that it cannot pass for the next round's.
        RunSeconds(1.2f);
        EXPECT_FALSE(Shows("Bravo")) << power;
    }
}

TEST_F(Hud, ThePlainPraiseGreetsEveryBalloonAndStartsThreeQuartersOpaque) {
    OpenLevel(3, R"({"GameConfig": {"add_juiciness": false}})");
    // A power of 0.1, well under what the bouncing praise asks for, is enough for the plain one.
    MenuManager::Instance()->DOCongrats("Bravo", 0.1f);
    RunFrames();
    EXPECT_TRUE(Shows("Bravo"));
    // Read a single frame after the start, before the fade has taken much from the opacity.
    EXPECT_EQ(FindInScene<ChearingText>()->object.Find("Plain")->Require<Label>().color.a, 0.75f);
    RunSeconds(0.7f);
    EXPECT_FALSE(Shows("Bravo"));
}

// Each move that arrives swells the count to twice its size and back in a tenth of a second, out of its pill for that
// moment, as the counter declares.
TEST_F(Hud, EachArrivingMoveSwellsTheCountToTwiceItsSize) {
    OpenLevel(3);
    StartPlay();
    CanvasMove& moves = *CanvasMove::Instance();
    const Transform& count = moves.textNumberOfMove->transform;
    const int before = moves.NumberOfMove();
    CountMovesIn(1);
    // Stops in the very frame in which the count changes, so the loop below catches the swell from
    // its beginning.
    RunUntil([&] { return moves.NumberOfMove() > before; });
    float largest = count.LocalScale().x;
    int swollenFrames = 0;
    // Twenty frames are a third of a second, over three times the length of the swell, so the
    // count must be back at its own size by the end.
    for (int frame = 0; frame < 20; ++frame) {
        largest = std::max(largest, count.LocalScale().x);
        if (count.LocalScale().x > 1) ++swollenFrames;
        // The layout is checked in every frame, because the count leaves its pill only while it is
        // swollen.
        for (const std::string& fault : LayoutCheck::Faults()) ADD_FAILURE() << fault;
        RunFrames();
    }
    // Seen a frame into its way back.
    EXPECT_GT(largest, 1.6f);
    EXPECT_NEAR(swollenFrames, 6, 1) << "a tenth of a second at 60 frames a second";
    EXPECT_FLOAT_EQ(count.LocalScale().x, 1);
    EXPECT_EQ(moves.NumberOfMove(), before + 1);
}

// A word of praise is always said: clear of the numbers in the room where it leaves a place, over them where it
// leaves none, as the word declares, and it stays when numbers come under it.
TEST_F(Hud, PraiseIsSaidHoweverFullOfNumbersTheRoomIs) {
    OpenLevel(3, R"({"GameConfig": {"add_juiciness": false}})");
    StartPlay();
    const auto faultsOfTheWord = [] {
        std::vector<std::string> faults = LayoutCheck::Faults();
        // Keeps only the faults that name the word; whatever the column of numbers does to the
        // rest of the layout is not in question here.
        std::erase_if(faults, [](const std::string& fault) { return fault.find("Bravo") == std::string::npos; });
        return faults;
    };
    MenuManager::Instance()->DOCongrats("Bravo", 0.1f);
    RunFrames();
    ASSERT_TRUE(Shows("Bravo"));
    // First case: the word is already up when the numbers arrive, and it must neither vanish nor
    // count as a fault.
    Object& numbers = FillTheRoomWithNumbers();
    RunFrames();
    EXPECT_TRUE(Shows("Bravo")) << "numbers came under the word";
    EXPECT_THAT(faultsOfTheWord(), testing::IsEmpty());

    // Second case: the first word has run out by now, and the next one has to find its place with
    // the numbers already there.
    RunSeconds(1);
    MenuManager::Instance()->DOCongrats("Bravo", 0.1f);
    RunFrames();
    EXPECT_TRUE(Shows("Bravo")) << "a room full of numbers";
    EXPECT_THAT(faultsOfTheWord(), testing::IsEmpty());

    numbers.Destroy();
}

TEST_F(Hud, OnlyAHigherScoreIsANewBest) {
    OpenLevel(1);
    std::vector<std::pair<int, bool>> bests;
    Framework::Events().onNewBestScore.Listen(Object::Create("Ear"), *this,
                                              [&](int score, bool won) { bests.emplace_back(score, won); });
    Framework::Events().addPoint.Raise(12);
    RunFrames();
    EXPECT_TRUE(Shows("+12"));
    // The loss raises the best from nothing to 12. The success after it brings the same 12, which
    // is not higher, so only the first is noted, with false for a level not won.
    MenuManager::Instance()->OnGameOver();
    MenuManager::Instance()->OnSuccess();
    EXPECT_THAT(bests, testing::ElementsAre(std::pair(12, false)));
    EXPECT_EQ(BestScore::Get(), 12);
}

TEST_F(Hud, TheMovesBannerAlwaysClosesItself) {
    OpenLevel(3);
    Framework::UIFrame& frame = GameManager::Instance()->UIFrame();
    // A count of 0 leaves nothing to announce, so the banner must not stay open.
    frame.Open<MovesAddedPopup>({.movesCount = 0});
    EXPECT_FALSE(frame.IsVisible<MovesAddedPopup>());

    // At this speed the banner is still up after 0.7 seconds and has closed itself by 1.2.
    frame.Open<MovesAddedPopup>({.movesCount = 3, .speedFactor = 1.6f});
    RunSeconds(0.7f);
    EXPECT_TRUE(Shows("+ 3 MOVES!"));
    RunSeconds(0.5f);
    EXPECT_FALSE(frame.IsVisible<MovesAddedPopup>());

    frame.Open<MovesAddedPopup>({.movesCount = 2});
    // With its tweens killed, the banner cannot wait for an animation to end and still has to
    // close within two frames.
    Tweens::KillAll();
    RunFrames(2);
    EXPECT_FALSE(frame.IsVisible<MovesAddedPopup>());
}

}  // namespace
