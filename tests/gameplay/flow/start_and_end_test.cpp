/*
 * Covers how a level opens and how it is left: hints, the opening pan, the chest popup, skipping,
 * revives and the report of a room. Levels are often reloaded within one boot, so that what the
 * game remembers between them, such as a rating already asked for, is part of the test.
 */
#include "economy/rewards/level_end/unlock_chest_popup.h"
#include "engine/input/input.h"
#include "framework/events/game_events.h"
#include "framework/localization/qz_localization_manager.h"
#include "framework/ui/ui_frame.h"
#include "frontend/screens/win/level_win_screen.h"
#include "gameplay/flow/level_test.h"
#include "gameplay/flow/room/main_camera_parent.h"
#include "gameplay/flow/score/current_level.h"
#include "gameplay/flow/score/forced_level.h"
#include "gameplay/locks/rope_end_chest.h"
#include "startup/config/ab_test_handler.h"

using namespace Engine;
using namespace Gonflo;

namespace {

class StartAndEndTest : public Testing::LevelTest {
protected:
    // Above 1 while the opening pan shows the rooms from further off, and exactly 1 once play has
    // its normal view.
    static float RigScale() { return MainCameraParent::Instance()->transform.LocalScale().x; }

    // Frames run both before and after the finger lifts, so the game sees the press and the
    // release as separate events.
    void TouchTheRoom() {
        const Vec3 centre = Game().currentGameLevel->transform.Position();
        Input::PressFinger(Camera::Main()->WorldToScreenPoint(centre));
        RunFrames(2);
        Input::LiftFinger();
        RunFrames(2);
    }
};

TEST_F(StartAndEndTest, TheFirstLevelsTeachWithAHintAndLevelTwoAsksForARatingOnce) {
    const char* const hold = "Hold down to inflate balloons!";
    const char* const rope = "Balloons need to touch the rope to break the lock";
    struct Case {
        int level;
        const char* shown;
    };
    // Booted once for all cases; a boot per level could forget that the rating was asked for, and
    // level two comes round twice to check just that.
    Boot();
    for (const auto& [level, shown] : {Case{1, hold}, {2, rope}, {3, nullptr}, {2, rope}}) {
        ReloadAt(level);
        StartPlay();
        RunSeconds(1);
        // Pointers are compared, not text, which works because the cases hold these very pointers;
        // nullptr matches neither hint.
        EXPECT_EQ(Shows(Translate(hold)), shown == hold) << "level " << level;
        EXPECT_EQ(Shows(Translate(rope)), shown == rope) << "level " << level;
    }
    EXPECT_EQ(Reported("rating_prompt").size(), 1u);
}

TEST_F(StartAndEndTest, ATouchStartsPlayAtOnceAndHurriesTheOpeningPan) {
    EnterLevel(1);
    EXPECT_FLOAT_EQ(RigScale(), 1);
    TouchTheRoom();
    EXPECT_TRUE(Game().GameHasStarted());

    // Four rooms: a second's wait, then three seconds of pan and half a second of zoom.
    ReloadAt(3);
    RunSeconds(1.2f);
    EXPECT_GT(RigScale(), 1.25f);
    EXPECT_FALSE(Game().GameHasStarted());
    TouchTheRoom();
    EXPECT_TRUE(Game().GameHasStarted());
    // The opening takes 4.5 seconds and about 1.4 have gone by, so untouched it would need some
    // three more. Finishing within 2 shows that the touch shortened it.
    RunUntil([] { return RigScale() == 1; }, 2);
}

TEST_F(StartAndEndTest, ARevivePaysTheMovesOfTheLevelBeingPlayed) {
    BootServices(R"({"MovesDifficultyTest": {"movesOnRevive": 6, "movesOnReviveChoke": 8}})");
    struct Case {
        int current, forced, moves;
    };
    // A forced level other than -1 decides in place of the current one: 30 replaying 25 pays 8 as
    // 25 does, and 25 replaying 24 pays 6.
    for (const auto& [current, forced, moves] : {Case{25, -1, 8}, {24, -1, 6}, {10, -1, 8}, {30, 25, 8}, {25, 24, 6}}) {
        CurrentLevel::Set(current);
        ForcedLevel::Set(forced);
        EXPECT_EQ(GameManager::MovesOnRevive(), moves) << current << " replaying " << forced;
    }
    ABTestHandlerSO::Instance().movesDifficulty.isEnabled = false;
    EXPECT_EQ(GameManager::MovesOnRevive(), 5);
}

TEST_F(StartAndEndTest, TheChestPopupWaitsForLevelFiveWhileTheChestIsShut) {
    Boot(R"({"ABTestList": {"NEW_CHEST_POPUP": true}})");
    for (const int level : {3, 5}) {
        ReloadAt(level);
        StartPlay();
        // What is left on the chest's lock. Above 0 it is still shut at both levels, so the level
        // number alone makes the difference.
        const int shut = Game().levelEnd->object.GetInChildren<RopeEndChest>()->value;
        ASSERT_GT(shut, 0);
        Game().OnSuccess();
        RunSeconds(2.2f);
        EXPECT_EQ(Frame().IsOpen<UnlockChestPopup>(), level == 5) << "level " << level;
        // At level three the win has to go on to its screen without the popup, and the next level
        // loads only after that.
        if (level == 3) RunUntil([] { return Frame().IsOpen<LevelWinScreen>(); });
    }
}

TEST_F(StartAndEndTest, SkippingAReplayedLevelKeepsTheLevelReached) {
    Boot();
    CurrentLevel::Set(6);
    ForcedLevel::Set(2);
    ReloadScene();
    StartPlay();
    Game().OnGameOver();
    Game().SkipLevel();
    RunSeconds(1);
    // Neither 7, from counting the skip as progress, nor 3, from following the replayed level.
    EXPECT_EQ(CurrentLevel::Get(), 6);
}

TEST_F(StartAndEndTest, ARoomReportCoversTheWholeRoomThroughALossAndARevive) {
    EnterLevel(3);
    StartPlay();
    Hold({-3, -3}, 0.6f);
    RunSeconds(3);
    Game().OnGameOver();
    Framework::Events().onClickedReviveButtonAtGameOver.Raise(true);
    Hold({3, -3}, 0.6f);
    Hold({-3, -3}, 0.6f);
    ClearRoom();

    // Status 1 marks the start of a room, so what remains are the ends: the loss first, then the
    // clearing.
    std::vector<Json> ends;
    for (const Json& report : Reported("Portion Completed"))
        if (report["properties"]["status"] != 1) ends.push_back(report["properties"]);
    ASSERT_EQ(ends.size(), 2u);
    const Json& lost = ends[0];
    const Json& cleared = ends[1];
    // The portion counts the rooms cleared so far, so a loss in the first room gives 0 and
    // clearing it gives 1.
    EXPECT_EQ(lost["portion"], "_tr_LEVEL_LIST_BOSS_00003_0");
    EXPECT_EQ(cleared["portion"], "_tr_LEVEL_LIST_BOSS_00003_1");
    EXPECT_EQ(lost["numberOfBalloons"], 1);
    EXPECT_EQ(lost["egpsUsed"], 0);
    // The counts start again at the loss; the revives and the time run on to the end of the room.
    EXPECT_EQ(cleared["numberOfBalloons"], 2);
    EXPECT_EQ(cleared["movesUsed"], 2);
    EXPECT_EQ(cleared["egpsUsed"], 1);
    // The two holds after the revive last 1.2 seconds together, so a clock that restarted at the
    // loss would fall short.
    EXPECT_GT(cleared["timeSpent"].As<float>(), lost["timeSpent"].As<float>() + 1);
}

}  // namespace
