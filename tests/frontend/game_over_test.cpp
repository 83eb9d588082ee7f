/*
 * Plays lost levels through to their end: the revive offer, the game-over panel and the ways out
 * by retry, skip or home. A test opens a level, with JSON to change the configuration where
 * needed, loses it, then taps buttons by name or lets time run. The outcome is read from the texts
 * shown, the reported events, the current level and the game-over count.
 */
#include "engine/input/input.h"
#include "framework/events/game_events.h"
#include "frontend/level_ui_test.h"
#include "frontend/screens/menu_manager_settings.h"
#include "gameplay/flow/moves/canvas_move.h"
#include "gameplay/flow/score/current_level.h"
#include "startup/config/global_variables.h"

using namespace Engine;
using namespace Gonflo;

namespace {

class GameOver : public Testing::LevelUiTest {
protected:
    // Starts play only where it is not running yet, so it serves both a freshly loaded level and
    // one resumed after a revive.
    void Lose() {
        if (!GameManager::Instance()->GameHasStarted()) StartPlay();
        GameManager::Instance()->OnGameOver(GameManager::NoMoreMove);
        RunFrames(2);
    }

    void TapWhenReady(std::string_view name) {
        // Buttons arrive at different times, so this waits for the named one, and a little longer,
        // before it taps.
        RunUntil([&] { return CanTap(name); });
        RunSeconds(0.2f);
        Tap(name);
    }

    void TapBackground() {
        Input::PressFinger({20, 480});
        RunFrames(2);
        Input::LiftFinger();
        RunFrames(2);
    }
};

TEST_F(GameOver, TheOfferRunsOutIntoAPanelWhoseRetryComesLate) {
    OpenLevel(2);
    Lose();
    // The offer has to count down while the time scale is 0. It is still up after 3.1 seconds and
    // has given way to the panel by 3.8, with no button ready yet; Retry follows by 4.6.
    Time::SetScale(0);
    RunSeconds(3.1f);
    EXPECT_TRUE(CanTap("Revive"));
    RunSeconds(0.7f);
    EXPECT_TRUE(Shows("Level failed"));
    for (const char* button : {"Revive", "Skip", "Retry", "Home"}) EXPECT_FALSE(CanTap(button)) << button;
    RunSeconds(0.8f);
    EXPECT_TRUE(CanTap("Retry"));
}

TEST_F(GameOver, AWatchedVideoResumesPlayAndTheOfferComesAgain) {
    OpenLevel(4);
    Lose();
    TapWhenReady("Revive");
    RunUntil([] { return GameManager::Instance()->GameHasStarted(); });
    RunSeconds(0.5f);
    EXPECT_EQ(CanvasMove::Instance()->NumberOfMove(), 5);
    EXPECT_TRUE(Shows("+5 MOVES"));
    EXPECT_EQ(Reported("RV_Watched").size(), 1u);
    // Longer than the countdown of the offer, so one left running behind the resumed game would
    // have brought up the panel.
    RunSeconds(4);
    EXPECT_FALSE(Shows("Level failed"));
    EXPECT_TRUE(CanTap("Home"));

    Lose();
    EXPECT_TRUE(CanTap("Revive"));
}

TEST_F(GameOver, TheSecondLossOffersASkip) {
    OpenLevel(2);
    Lose();
    TapWhenReady("Decline");
    ExpectToLeave([&] { TapWhenReady("Retry"); });
    EXPECT_FALSE(Shows("Level failed"));

    Lose();
    TapWhenReady("Decline");
    EXPECT_TRUE(CanTap("Retry"));
    ExpectToLeave([&] { TapWhenReady("Skip"); });
    // A skip moves on from level 2 to 3 and clears the count of losses.
    EXPECT_EQ(CurrentLevel::Get(), 3);
    EXPECT_EQ(GameManager::GameOverCount(), 0);
}

TEST_F(GameOver, FailedVideosLeaveTheWaysOnOpen) {
    OpenLevel(2, R"({"Publisher": {"videos": "fail"}})");
    // Stands for earlier losses, so that Skip is on the panel after a single Lose.
    GameManager::GameOverCount() = 2;
    Lose();
    // Without the cohort setting a touch beside the offer counts as pressing Revive, as the report
    // shows. The video then fails and the panel follows.
    TapBackground();
    EXPECT_EQ(Reported("ReviveLevelRVButton").size(), 1u);
    TapWhenReady("Skip");
    // The skip's video fails too: the level stays at 2 and both buttons must come back.
    RunUntil([&] { return CanTap("Skip") && CanTap("Retry"); });
    EXPECT_EQ(CurrentLevel::Get(), 2);
    EXPECT_TRUE(Reported("RV_Watched").empty());
}

TEST_F(GameOver, WithoutAVideoOnlyRetryIsOffered) {
    OpenLevel(2, R"({"Publisher": {"videos": "none"}})");
    GameManager::GameOverCount() = 2;
    // With no video to show, the offer is passed over and the panel is up within 0.6 seconds.
    Lose();
    RunSeconds(0.6f);
    EXPECT_TRUE(CanTap("Retry"));
    EXPECT_FALSE(CanTap("Revive") || CanTap("Skip"));
}

TEST_F(GameOver, TheBackgroundDeclinesWhereTheCohortSaysSo) {
    OpenLevel(2, R"({"PopupReviveCanBeClosed": {"ActivatedOnAndroid": true}})");
    Lose();
    TapBackground();
    RunSeconds(1.5f);
    EXPECT_TRUE(CanTap("Retry"));
    // Declining must not be reported as a press on the revive button.
    EXPECT_TRUE(Reported("ReviveLevelRVButton").empty());
}

TEST_F(GameOver, TheFirstLevelHasNoOfferAndAnAutomaticRetryComesOnce) {
    OpenLevel(1);
    MenuManagerSettings::Instance().panelGameOverSettings.autoReloadWithoutButtonAtGameOver = true;
    int retries = 0;
    Object& ear = Object::Create("Ear");
    // The retry loads a scene, which would take an ordinary object and its listener along; a
    // second retry would then go uncounted.
    ear.MakePersistent();
    Framework::Events().onClickRetryEvent.Listen(ear, *this, [&] { ++retries; });
    Lose();
    RunSeconds(2);
    EXPECT_EQ(retries, 1);
}

TEST_F(GameOver, ALostBonusLevelHasItsOfferOnThePanelAndLeadsHome) {
    OpenLevel(4);
    GlobalVariables::Instance().inBonusLevel = true;
    GlobalVariables::Instance().gameMode = EGameMode::MINIGAME_MODE;
    Lose();
    RunSeconds(0.6f);
    // A bonus level skips the separate offer, and its Revive button stands on the panel beside
    // Retry.
    EXPECT_FALSE(Shows("Continue?"));
    EXPECT_TRUE(CanTap("Revive") && CanTap("Retry"));

    ExpectToLeave([&] { Tap("Home"); });
    EXPECT_EQ(Scene(), SceneIndex::ReworkedSagaMap);
    EXPECT_EQ(GameManager::GameOverCount(), 0);
    EXPECT_FALSE(Shows("Level failed"));
}

}  // namespace
