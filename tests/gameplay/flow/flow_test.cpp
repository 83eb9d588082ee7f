/*
 * Runs the built level scene frame by frame and checks what climbs, wins, losses, revives and the
 * move counter leave behind. Tests mostly boot through EnterLevel, begin play, then either inflate
 * balloons with Hold or pay a lock off directly, and step until the game reports the state they
 * wait for. The game, the moves and the balloons are reached through shared instances, so
 * configuration and saved values have to be in place before the scene is loaded. Expectations on
 * reports rely on what the game has logged since the boot.
 */
#include "economy/currency/currency_manager.h"
#include "economy/currency/reward_manager.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/render/veil.h"
#include "engine/storage/prefs.h"
#include "framework/events/game_events.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/balloons/qz_pool_manager.h"
#include "gameplay/flow/level_test.h"
#include "gameplay/flow/manager/next_scene.h"
#include "gameplay/flow/moves/skip_rv_padlock.h"
#include "gameplay/flow/room/main_camera_parent.h"
#include "gameplay/flow/score/current_level.h"
#include "gameplay/flow/score/forced_level.h"
#include "gameplay/locks/rope_base.h"
#include "gameplay/rooms/room_layout.h"
#include "gameplay/rooms/room_shell.h"
#include "publisher/publisher.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/constants.h"
#include "startup/config/global_variables.h"

using namespace Engine;
using namespace Gonflo;
using Framework::Events;
using testing::ElementsAre;

namespace {

class FlowTest : public Testing::LevelTest {
protected:
    /// The portion and the status of each report of that level.
    std::vector<std::string> Portions(int level) const {
        // Status is dumped as raw JSON, so a number prints bare: portion "x_1" with status 2
        // becomes "x_1 2". Reports of other levels are skipped, and the order of reporting is
        // kept.
        std::vector<std::string> portions;
        for (const Json& report : Reported("Portion Completed"))
            if (const Json& properties = report["properties"]; properties["level"] == level)
                portions.push_back(
                    fmt::format("{} {}", properties["portion"].As<std::string>(), properties["status"].Dump()));
        return portions;
    }

    // Goes through the main camera, so the result shifts when either the thing or the camera
    // moves. That makes it the measure of what a player would see jump.
    static Vec2 OnScreen(const Component& thing) {
        return Camera::Main()->WorldToScreenPoint(thing.transform.Position());
    }
};

TEST_F(FlowTest, AClimbCarriesTheOldBalloonsUpWithoutAJumpAndTheyPayAgain) {
    EnterLevel(2);
    StartPlay();
    Hold({0, 0}, 2.2f);
    // The reference is held across the climb: the same balloon has to survive into the next room.
    const Balloon& balloon = *BalloonManager::Instance()->GetBalloons().at(0);
    const float diameter = balloon.Scale();
    const int moves = Moves().NumberOfMove();
    RunUntil([] { return Game().InTransition(); });

    // Positions are compared one frame apart, so the climb may carry things far in total, yet a
    // single step above 16 on screen fails at once.
    while (Game().InTransition()) {
        const Vec2 balloonBefore = OnScreen(balloon);
        const Vec2 roomBefore = OnScreen(*Game().currentGameLevel);
        RunFrames();
        ASSERT_THAT(OnScreen(balloon), Testing::IsNear(balloonBefore, 16));
        ASSERT_THAT(OnScreen(*Game().currentGameLevel), Testing::IsNear(roomBefore, 16));
    }
    EXPECT_THAT(Game().currentGameLevel->transform.Position(), Testing::IsNear(Vec3(0, 19.25f, 0), 1e-3));
    EXPECT_FLOAT_EQ(Game().currentGameLevel->transform.LocalScale().x, 1);
    EXPECT_FALSE(Game().Rooms()[0]->object.ActiveSelf());
    // The climb halves the balloon's size, while its balloonValue still counts in full against the
    // next lock below.
    EXPECT_FLOAT_EQ(balloon.Scale(), diameter / 2);
    // The count was read after the hold, so the move spent there is already out of it and the
    // difference is purely what the climb grants.
    EXPECT_EQ(Moves().NumberOfMove(), moves + 4);

    RunSeconds(2);
    // Index 1 is the second room, whose lock starts at 90. LockValues also looks into inactive
    // rooms, so the first room keeps index 0 after being put away.
    EXPECT_EQ(LockValues()[1], 90 - balloon.balloonValue);
}

TEST_F(FlowTest, ABalloonThatTheRisingFloorPushedOutUnderItselfIsSetDownInTheRoom) {
    EnterLevel(2);
    StartPlay();
    Hold({0, 0}, 2.2f);
    Balloon& balloon = *BalloonManager::Instance()->GetBalloons().at(0);
    RunUntil([] { return Game().InTransition(); });
    // Squeezed between the floor and a piece on it, it is pushed out through the floor as the climb ends.
    const Transform& room = Game().currentGameLevel->transform;
    // The balloon is put back under the floor before each frame, so it is still there in the frame
    // that ends the climb, whatever physics did to it in between.
    while (Game().InTransition()) {
        balloon.transform.SetPosition(room.TransformPoint({1, RoomLayout::FloorY - 3, 0}));
        RunFrames();
    }

    // Measured in the room's space, where the floor and walls have fixed places wherever the climb
    // has left the room.
    const Vec3 at = room.InverseTransformPoint(balloon.transform.Position());
    const float radius = balloon.Scale() / 2;
    // The centre must clear the floor by a whole radius, and the walls likewise, so no part of the
    // balloon is left sticking out.
    EXPECT_GE(at.y, RoomLayout::FloorY + radius);
    EXPECT_LE(std::abs(at.x), RoomLayout::HalfWidth - radius);
    RunSeconds(3);
    EXPECT_EQ(LockValues()[1], 90 - balloon.balloonValue);
}

TEST_F(FlowTest, BalloonsThatTheClimbLeavesPressedTogetherStayWhereTheyAre) {
    EnterLevel(2);
    StartPlay();
    Hold({-2, -3}, 1);
    Hold({0, 0}, 2.2f);
    const std::vector<Balloon*> balloons = BalloonManager::Instance()->GetBalloons();
    ASSERT_EQ(balloons.size(), 2u);
    RunUntil([] { return Game().InTransition(); });
    // The floor has pressed them into one another, in the middle of the room and clear of its pieces.
    const Transform& room = Game().currentGameLevel->transform;
    // The centres are 0.1 apart, far less than the balloons' width, so they overlap heavily when
    // the climb lets go of them.
    const std::array<Vec3, 2> places = {Vec3(-1.2f, 0.5f, 0), Vec3(-1.1f, 0.5f, 0)};
    while (Game().InTransition()) {
        for (size_t i = 0; i < balloons.size(); ++i) balloons[i]->transform.SetPosition(room.TransformPoint(places[i]));
        RunFrames();
    }

    // They part where they are, rather than one being set down somewhere else in the room.
    for (size_t i = 0; i < balloons.size(); ++i)
        EXPECT_THAT(room.InverseTransformPoint(balloons[i]->transform.Position()), Testing::IsNear(places[i], 1)) << i;
}

TEST_F(FlowTest, ARoomComesIntoPlayWhenTheClimbToItEnds) {
    EnterLevel(2);
    StartPlay();
    Level& first = *Game().Rooms()[0];
    Level& second = *Game().Rooms()[1];
    EXPECT_TRUE(first.activated);
    EXPECT_FALSE(second.activated);
    int activations = 0;
    int deactivations = 0;
    second.OnLevelActivated.Subscribe(*this, [&] { ++activations; });
    first.OnLevelDeactivated.Subscribe(*this, [&] { ++deactivations; });

    // Taking the lock's whole value off breaks it without a balloon. ClearRoom would not do here,
    // since it runs on past the climb that is to be watched.
    first.FirstLock()->UpdateValue(first.FirstLock()->value);
    RunUntil([] { return Game().InTransition(); });
    EXPECT_FALSE(first.activated);
    EXPECT_EQ(deactivations, 1);
    RunFrames(2);
    EXPECT_TRUE(second.activated);
    // The flag is already up during the climb, but the event waits for its end, so listeners are
    // not told of a room that cannot be played yet.
    EXPECT_EQ(activations, 0);

    RunUntil([] { return !Game().InTransition(); });
    EXPECT_EQ(activations, 1);
    EXPECT_FALSE(first.object.ActiveSelf());
}

TEST_F(FlowTest, TheRoomAheadAndTheChestShowAsTheCameraSetsOffForThem) {
    EnterLevel(2);
    StartPlay();
    // Stops at whichever comes first, a climb or the level's end, then samples 0.2 seconds in,
    // early enough to tell a room that shows from the start from one that appears on arrival.
    const auto shownAsTheCameraSetsOff = [this](const Object& room) {
        RunUntil([] { return Game().InTransition() || Game().levelEnd->levelEndHasStarted; });
        RunSeconds(0.2f);
        return Veil::OpacityOver(room);
    };
    Level& first = *Game().Rooms()[0];
    first.FirstLock()->UpdateValue(first.FirstLock()->value);
    EXPECT_GT(shownAsTheCameraSetsOff(Game().Rooms()[1]->object), 0.1f);
    RunUntil([] { return !Game().InTransition(); });
    // Starts at 1 because the first room's lock was broken by hand above; the last pass breaks the
    // last lock and sends the camera to the end room.
    for (int room = 1; room < Game().GetRoomsCount(); ++room) ClearRoom();
    EXPECT_GT(shownAsTheCameraSetsOff(Game().levelEnd->shell->object), 0.1f);
}

TEST_F(FlowTest, PaintLeavesWithTheRoomThatItIsOn) {
    EnterLevel(2);
    StartPlay();
    const Object& splat = QZPoolManager::Instance().SpawnSplat({}, 3, Color::White);
    ClearRoom();
    // Being inactive through a parent counts too, so the splat may go by being put away along with
    // its room.
    EXPECT_FALSE(splat.ActiveInTree());
}

TEST_F(FlowTest, ALockThatBreaksDuringTheOpeningPanStillLeadsToAPlayableRoom) {
    EnterLevel(2);
    // Raises the start event directly, because StartPlay would wait for the opening pan to finish
    // and the lock must break while it is still running.
    Events().onClickedStartButton.Raise();
    ClearRoom();
    // 19.25 is the height at which the second room stands after a climb, so the camera has to end
    // there and not where the interrupted pan was heading.
    EXPECT_THAT(MainCameraParent::Instance()->transform.Position(), Testing::IsNear(Vec3(0, 19.25f, 0), 1e-3));
    EXPECT_TRUE(Game().Rooms()[2]->object.ActiveSelf());
}

TEST_F(FlowTest, ReportsEachRoomAndShowsAnInterstitialBetweenThem) {
    EnterLevel(7, R"({"Publisher": {"interstitials": true, "adSeconds": 0.1}})");
    StartPlay();
    ClearRoom();
    RunSeconds(0.5f);
    EXPECT_EQ(Reported("FS_transition").size(), 1u);
    EXPECT_FALSE(BalloonManager::Instance()->pauseGameplay);
    // Loss and skip are each called twice to show that a repeat adds no report and does not raise
    // the level again.
    Game().OnGameOver();
    Game().OnGameOver();
    Game().SkipLevel();
    Game().SkipLevel();

    const std::string level = "_tr_LEVEL_LIST_BOSS_00007_";
    // Read as portion, then status: room one starts (1) and is cleared (2), room two starts, then
    // the loss (3) and the skip (0). Both of those carry portion 1, the number of rooms cleared,
    // though room two was in play.
    EXPECT_THAT(Portions(7), ElementsAre(level + "1 1", level + "1 2", level + "2 1", level + "1 3", level + "1 0"));
    EXPECT_EQ(CurrentLevel::Get(), 8);
}

TEST_F(FlowTest, AWinPaysTheMovesLeftOnceAndRaisesTheLevel) {
    EnterLevel(1);
    StartPlay();
    Moves().SetNumberOfMove(3);
    RewardManager::DoCollectCoins(40);
    // Read after the 40 are collected, so the win may add only the three moves left; paying the 40
    // again would show in the sum.
    const int coins = Coins();
    int wins = 0;
    GameManager::OnSuccessLevel().Subscribe(*this, [&wins] { ++wins; });

    ClearRoom();
    RunSeconds(3);
    // The level is already won here, so this second call must neither pay nor raise the level
    // again.
    Game().OnSuccess();
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(Coins(), coins + 3);
    EXPECT_EQ(CurrentLevel::Get(), 2);
}

TEST_F(FlowTest, AFixedCameraEndsTheLevelWhenTheBalloonsAreSpent) {
    EnterLevel(1);
    Game().levelEnd->cameraType = LevelEnd::CameraType::FIXED;
    // No StartPlay is needed, as the touch itself starts play.
    Hold({0, 0}, 2.2f);
    RunUntil([] { return Game().isSuccess; }, 20);
    EXPECT_EQ(BalloonManager::Instance()->BallsCount(), 0);
}

TEST_F(FlowTest, TheEndRoomsCameraTrailsTheHighestBalloonInView) {
    EnterLevel(1);
    Hold({0, 0}, 2.2f);
    RunUntil([] { return Game().levelEnd->levelEndHasStarted; }, 20);
    const Transform& rig = MainCameraParent::Instance()->transform;
    float mostAbove = -INFINITY;
    for (int frame = 0; frame < 600 && !Game().isSuccess; ++frame) {
        RunFrames();
        // Stays empty in a frame where no balloon is visible, and such a frame is left out of the
        // measure. The height counts from 0 upwards, because value_or(0) is the least it can start
        // from.
        std::optional<float> highest;
        for (const Balloon* balloon : BalloonManager::Instance()->GetBalloons())
            if (balloon->renderers.front()->IsVisible())
                highest = std::max(highest.value_or(0), balloon->transform.Position().y);
        // Positive when the camera stands above the highest balloon: a rig at 10 with a balloon at
        // 10.5 gives -0.5. The largest value over the run is kept.
        if (highest) mostAbove = std::max(mostAbove, rig.Position().y - *highest);
    }
    EXPECT_TRUE(Game().isSuccess);
    EXPECT_LT(mostAbove, 0.1f) << "the camera closes on the balloon from below as it rises";
}

TEST_F(FlowTest, ARoomWithoutAnEndRoomIsWonAtItsLock) {
    Boot();
    // Has to come between the boot, which fills the configuration, and the reload, which builds
    // the level from it.
    GlobalVariables::Instance().levelEndChestPaths.clear();
    ReloadScene();
    StartPlay();
    ClearRoom();
    EXPECT_TRUE(Game().isSuccess);
}

TEST_F(FlowTest, AReviveResumesALostLevelWithItsCoins) {
    EnterLevel(1);
    StartPlay();
    std::string reason;
    Events().gameOverWhyEvent.Listen(Game(), [&reason](const std::string& why) { reason = why; });
    Moves().SetNumberOfMove(1);
    Hold({0, 0}, 1.5f);
    RunUntil([] { return Game().isGameOver; });
    const int earned = RewardManager::Instance()->coinsEarned;
    // Without coins earned before the loss, the comparison after the revive would prove nothing.
    ASSERT_GT(earned, 0);
    EXPECT_EQ(reason, "NO MORE MOVE");
    EXPECT_FALSE(Physics2D::IsStepping());
    EXPECT_GT(GameManager::GameOverCount(), 0);

    // The event carries whether the revive was granted; false leaves the level lost.
    Events().onClickedReviveButtonAtGameOver.Raise(false);
    EXPECT_TRUE(Game().isGameOver);
    Events().onClickedReviveButtonAtGameOver.Raise(true);
    EXPECT_EQ(RewardManager::Instance()->coinsEarned, earned);
    RunSeconds(1);
    Hold({0, -3}, 1.5f);
    // The revive gives five moves and this hold spends one.
    EXPECT_EQ(Moves().NumberOfMove(), 4);

    RunUntil([] { return CurrentLevel::Get() == 2; }, 20);
    // The level number goes up before the next scene is chosen, so the win is counted even while
    // the player is still in this scene.
    EXPECT_FALSE(Game().nextScene);
    EXPECT_EQ(GameManager::GameOverCount(), 0);
}

TEST_F(FlowTest, ThereIsAlwaysAMoveToPlayAndNeverTooManyToCount) {
    // A factor of 0 would leave no moves and -1 would take one away on a revive; both have to come
    // out as 1. The factor of 1e30 is far beyond what an int can hold.
    EnterLevel(2, R"({"QuickWinsV1": {"NumberOfMovesFactor": 0},
        "MovesDifficultyTest": {"movesOnRevive": -1, "movesInTransitionFactor": 1e30}})");
    EXPECT_EQ(Moves().NumberOfMove(), 1);
    StartPlay();
    Game().OnGameOver();
    Events().onClickedReviveButtonAtGameOver.Raise(true);
    EXPECT_EQ(Moves().NumberOfMove(), 1);

    // From INT_MAX any gain in the climb would overflow, so the sum has to be capped at MostMoves.
    Moves().SetNumberOfMove(INT_MAX);
    ClearRoom();
    EXPECT_EQ(Moves().NumberOfMove(), CanvasMove::MostMoves);
}

TEST_F(FlowTest, ALevelNumberFromADamagedSaveCanStillBeWon) {
    // The saved level is the largest int, so adding one to it would overflow. ReloadScene is used
    // because EnterLevel would overwrite the saved number.
    Boot("{}", R"({"GlobalPlayerPrefsInt_CurrentLevel": 2147483647})");
    ReloadScene();
    Game().ForceGameSuccess();
    RunUntil([] { return Game().nextScene.has_value(); });
    // An overflow to a negative number would read back as 1, since the level never reads below
    // one; a result above 1 rules that out.
    EXPECT_GT(CurrentLevel::Get(), 1);
}

TEST_F(FlowTest, StartingPlayWhileDisconnectedLetsTimeRunAgain) {
    EnterLevel(3);
    Publisher::Instance().ReportConnectivity(false);
    ASSERT_EQ(Time::Scale(), 0);
    Game().ONStart();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(FlowTest, ChoosesTheSceneAfterAWin) {
    BootServices();
    Prefs::SetInt("RaceStartingLevel", 3);
    // Pairs of the level reached and the index of the scene expected after winning.
    for (const auto& [level, scene] : {std::pair{1, 3}, {2, 6}, {6, 6}}) {
        CurrentLevel::Set(level);
        EXPECT_EQ(NextScene::AfterWin(), scene) << "level " << level;
    }
    GlobalVariables::Instance().gameConfig.skip_return_to_sagamap = true;
    EXPECT_EQ(NextScene::AfterWin(), SceneIndex::Level);

    // skip_return_to_sagamap is still true here, so this also shows that the replay with mini
    // games takes precedence over it.
    ForcedLevel::Set(2);
    ABTestHandlerSO::Instance().SAGAMAP_MINIGAMES = true;
    EXPECT_EQ(NextScene::AfterWin(), SceneIndex::SagaMapWithMiniGames);
    EXPECT_EQ(NextScene::OnLeaving(false), SceneIndex::SagaMapWithMiniGames);
}

TEST_F(FlowTest, TheMovesCounterClosesAtZeroAndReopensOnAGain) {
    EnterLevel(1);
    std::vector<int> warnings;
    Events().onLowMove.Listen(Game(), [&warnings](int left) { warnings.push_back(left); });
    Moves().SetNumberOfMove(8);
    Moves().UseXMove(8, 30);
    RunSeconds(1);
    // The eight moves are counted off one by one, and warnings run from 6 down to 1: neither 7 nor
    // 0 raises one.
    EXPECT_THAT(warnings, ElementsAre(6, 5, 4, 3, 2, 1));
    EXPECT_TRUE(Moves().isGameOver);

    Moves().SetNumberOfMove(1);
    // With -1 as the second argument the count reaches 0 without closing the counter, unlike the
    // spending above.
    Moves().UseXMove(1, -1);
    EXPECT_EQ(Moves().NumberOfMove(), 0);
    EXPECT_FALSE(Moves().isGameOver);
}

TEST_F(FlowTest, AVideoBreaksTheLockWhenMovesRunLow) {
    EnterLevel(2, R"({"Publisher": {"adSeconds": 0.1}})");
    StartPlay();
    Moves().SetNumberOfMove(7);
    // Seven less one is six, which does not offer the padlock yet; the next move brings it to
    // five, and the half second lets the button come up.
    Moves().UseXMove(1, 30);
    EXPECT_FALSE(SkipRvPadlock::Instance()->IsShown());
    Moves().UseXMove(1, 30);
    RunSeconds(0.5f);

    Tap("SkipLock");
    RunUntil([] { return Game().InTransition(); });
    EXPECT_EQ(Reported("SkipRvPadlock").size(), 1u);
    EXPECT_FALSE(CanTap("SkipLock"));
}

}  // namespace
