/*
 * Plays real levels with a simulated finger and checks how balloons start, grow, pay the lock,
 * cost moves and are lost. Tests call Play first, which gives a lock of 1000 and ten moves, so
 * payments and moves used are read as differences from those. Press leaves the finger down while
 * Blow also lifts it, and most results need some frames or seconds for physics to act. The helpers
 * here add special surfaces, drag the finger and climb to the next room.
 */
#include "economy/boosters/boosters.h"
#include "economy/currency/currency_manager.h"
#include "economy/shop/shop.h"
#include "economy/shop/shop_manager.h"
#include "economy/upgrades/upgrades.h"
#include "engine/platform/haptics.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/tween/animator.h"
#include "framework/haptics/haptic_helper.h"
#include "gameplay/balloons/balloon_fixture.h"
#include "gameplay/balloons/effects/balloon_coins.h"
#include "gameplay/balloons/effects/splat.h"
#include "gameplay/balloons/modes/in_game_modes_controller.h"
#include "gameplay/locks/lock_in_game.h"
#include "gameplay/surfaces/surface.h"

using namespace Engine;
using namespace Gonflo;
using namespace Testing;

namespace {

class BalloonManagerTest : public BalloonFixture {
protected:
    // The zone is a trigger, so balloons can enter it without being blocked as they would be by a
    // wall box.
    static void AddSurface(ESurfaceType type, Vec2 center, Vec2 size) {
        Collider2D& zone = AddBox(center, size, LayersInt::SURFACE);
        zone.SetTrigger(true);
        zone.object.Add<Gonflo::Surface>().eSurfaceType = type;
    }
    void Drag(Vec2 from, Vec2 to, int frames) {
        // Starts at 1 so that the last step lands exactly on the target. A frame runs for each
        // step, so the balloon passes through what lies between. The finger must already be down.
        for (int frame = 1; frame <= frames; ++frame) {
            Input::MoveFinger(OnScreen(Lerp(from, to, float(frame) / float(frames))));
            RunFrames();
        }
    }
    void Climb() {
        Lock().BreakRope();
        // Two waits are needed: the transition does not begin in the instant the rope breaks, and
        // the second condition alone could hold before it has started.
        RunUntil([] { return Game().InTransition(); });
        RunUntil([] { return !Game().InTransition() && !Manager().pauseGameplay; });
    }
    static std::size_t Splats() { return FindAllInScene<Splat>().size(); }
};

TEST_F(BalloonManagerTest, AHeldFingerMakesABalloonThatCostsAMoveAndPays) {
    Play(R"({"AnalyticsLogs": {"ANALYTICS_BALLOON": true}})");
    // Taken before the balloon, because the check is on the gain and not on the balance.
    const int coins = CurrencyManager::Instance()->CoinCurrency().Value();
    const Balloon& balloon = Blow({0, -2}, 1.8f);
    EXPECT_NEAR(balloon.Scale(), 4.1f, 0.05f);
    EXPECT_EQ(balloon.balloonValue, 26);
    RunSeconds(2);
    EXPECT_EQ(MovesUsed(), 1);
    EXPECT_EQ(Paid(), 26);
    EXPECT_EQ(CurrencyManager::Instance()->CoinCurrency().Value() - coins, 2);
    EXPECT_EQ(Reported("BalloonSize").size(), 1u);
}

TEST(BalloonCoinsTest, StopDoublingFromTheFourthRoom) {
    // Ten points make a coin, rounded down, so 74 gives 7. From room index 3 the points are halved
    // again with each room: 592 / 2 and 2368 / 8 both come to 296, the value that gives 29 in room
    // 2.
    for (const auto& [value, room, coins] :
         {std::tuple{9, 0, 0}, {74, 0, 7}, {296, 2, 29}, {592, 3, 29}, {2368, 5, 29}})
        EXPECT_EQ(BalloonCoins::For(value, room), coins) << value;
}

TEST_F(BalloonManagerTest, GrowthStopsAtTheGapOrAtTheLimit) {
    Play();
    EXPECT_FLOAT_EQ(Press({0, -1}, 4)->Scale(), 6.9f);
    // Removed before the finger lifts, so it neither pays nor takes up space in the second half.
    Manager().CurrentBalloon()->Vanish();
    Lift();

    // The inner faces stand at x = -1 and x = 2, a gap of 3 with its middle at 0.5. The balloon
    // must grow to that width and centre itself there, although the finger is at 0.
    AddBox({-1.5f, 0}, {1, 8});
    AddBox({2.5f, 0}, {1, 8});
    const Balloon& squeezed = *Press({0, 0}, 3);
    EXPECT_NEAR(squeezed.Scale(), 3, 0.1f);
    EXPECT_THAT(squeezed.transform.Position2D(), IsNear(Vec2(0.5f, 0), 0.15f));
    Lift();
    RunSeconds(3);
    EXPECT_GT(Paid(), 0) << "it must slip out of the gap that it filled";
}

TEST_F(BalloonManagerTest, TheBalloonFollowsTheFinger) {
    Play();
    const Balloon& balloon = *Press({-2, -3}, 0.1f);
    Drag({-2, -3}, {2, 0}, 20);
    // Gives the balloon time to catch up, since it trails the finger.
    RunSeconds(0.5f);
    EXPECT_THAT(balloon.transform.Position2D(), IsNear(Vec2(2, 0), 0.15f));
}

TEST_F(BalloonManagerTest, ABalloonReleasedAgainstTheRopeOrAPaidOnePays) {
    Play();
    int total = Blow({-3, 4.6f}, 1).balloonValue;
    RunFrames(5);
    EXPECT_EQ(Paid(), total);
    RunSeconds(1);
    // Two units under the balloon that has already paid, so that the new one is released against
    // it. It must pay through that contact in the frames of the lift alone.
    const Vec2 below = Manager().GetBalloons().front()->transform.Position2D() - Vec2(0, 2);
    total += Blow(below, 1).balloonValue;
    EXPECT_EQ(Paid(), total);
}

TEST_F(BalloonManagerTest, TheValueUnderTheFingerIgnoresSmallTurnsAndBigDrops) {
    // TryCalculateBaloonValue remembers the last value shown and its direction, so the rows depend
    // on their order. With 20 held, the offers 16, 17, 15, 18, 19, 18, 21 show 20, 17, 15, 15, 19,
    // 18, 18.
    Play();
    const int held = Press({0, -2}, 1.5f)->balloonValue;
    ASSERT_GT(held, 10);
    // Each value is offered after the one above it, starting while the balloon grows.
    const std::pair<int, int> offeredAndShown[] = {
        {held - 4, held},      // a drop of four while growing is noise
        {held - 3, held - 3},  // a small drop is taken, and the balloon now shrinks
        {held - 5, held - 5},  // any drop is taken while it shrinks
        {held - 2, held - 5},  // a rise of three is noise
        {held - 1, held - 1},  // a rise of four is taken, and it grows again
        {held - 2, held - 2},  // and a small drop turns it once more
        {held + 1, held - 2},
    };
    for (const auto& [offered, shown] : offeredAndShown)
        EXPECT_EQ(Manager().TryCalculateBaloonValue(offered), shown) << offered - held;
}

TEST_F(BalloonManagerTest, ConnectedBalloonsBounceWhenOnePaysAndLooseOnesAreNudged) {
    Play(R"({"QW_Juiciness": {"add_juiciness2": true}})");
    Balloon& paid = Place({-3, 0}, 1.5f, 3);
    Balloon& loose = Place({3, 0}, 1.5f, 3);
    RunFrames();
    paid.TouchTheRope(paid);
    EXPECT_TRUE(paid.bounce->IsPlaying(BalloonClips::ConnectBounce));
    EXPECT_FALSE(loose.bounce->IsPlaying(BalloonClips::ConnectBounce));
    EXPECT_TRUE(Lock().lockInGame->bounce->IsPlaying());

    bool nudged = false;
    // The nudge comes at a moment of its own and is short, so the clip is looked for in every
    // frame, for at most 300 of them.
    for (int frame = 0; frame < 5 * 60 && !nudged; ++frame, RunFrames())
        nudged = loose.bounce->IsPlaying(BalloonClips::NotConnectBounce);
    EXPECT_TRUE(nudged);
    EXPECT_FALSE(paid.bounce->IsPlaying(BalloonClips::NotConnectBounce));
}

TEST_F(BalloonManagerTest, ATappedBalloonReactsAndStartsNothing) {
    Play(R"({"GameConfig": {"add_juiciness": true}})");
    const Balloon& tapped = Place({0, 0}, 2, 6);
    // The point lies inside the placed balloon, so the press goes to that one and no new balloon
    // is made.
    EXPECT_EQ(Press({0.3f, 0}, 0.1f), nullptr);
    EXPECT_TRUE(tapped.bounce->IsPlaying(BalloonClips::TapReaction));
    Lift();
    EXPECT_EQ(MovesUsed(), 0);
}

TEST_F(BalloonManagerTest, NothingStartsWhereThereIsNoRoom) {
    Play();
    AddBox({2, 0}, {2, 2});
    Place({-2, 0}, 2, 6);
    // The first two points are the centres of the box and of the placed balloon. A refused press
    // must not cost a move.
    for (Vec2 point : {Vec2(2, 0), {-2, 0}, {-5.5f, 0}, {3.5f, 6.4f}}) {
        EXPECT_EQ(Press(point, 0.2f), nullptr) << point.x;
        Lift();
    }
    EXPECT_EQ(MovesUsed(), 0);
    Moves().SetNumberOfMove(0);
    EXPECT_EQ(Press({0, -4}, 0.2f), nullptr);
}

TEST_F(BalloonManagerTest, AForbiddenSurfaceCostsAMovePerTouchAndTakesWhatIsDraggedIn) {
    Play();
    AddSurface(ESurfaceType::FORBIDDEN, {2, 0}, {3, 3});
    // Held for half a second, yet charged one move and one splat: the cost is per touch and not
    // per frame.
    EXPECT_EQ(Press({2, 0}, 0.5f), nullptr);
    Lift();
    EXPECT_EQ(MovesUsed(), 1);
    EXPECT_EQ(Splats(), 1u);

    AddSurface(ESurfaceType::FORBIDDEN, {3, 8}, {3, 3});
    Press({3, 8}, 0.1f);
    Lift();
    EXPECT_EQ(MovesUsed(), 1) << "that one belongs to a room further up";

    Press({-2, 0}, 0.2f);
    Drag({-2, 0}, {2, 0}, 30);
    // The finger goes on to free ground after the surface took the balloon. It must not start
    // another in the same touch, so one balloon is counted and one more move is gone.
    Drag({2, 0}, {-2, -4}, 10);
    EXPECT_EQ(Manager().CurrentBalloon(), nullptr);
    EXPECT_EQ(Manager().BallsCount(), 1);
    EXPECT_EQ(MovesUsed(), 2);

    Lift();
    InGameModesController& modes = *InGameModesController::Instance();
    // Bomb mode gives no exemption: touching the surface still costs a move.
    modes.StartMode(modes.bombMode);
    Press({2, 0}, 0.5f);
    EXPECT_EQ(MovesUsed(), 3);
}

TEST_F(BalloonManagerTest, AnEnemysPopCostsThreeMovesAndCanLoseTheLevel) {
    Play();
    AddSurface(ESurfaceType::HOLE, {2, 0}, {3, 3});
    // The first point is on plain ground and the second in the hole. Both pops cost three moves,
    // but a single splat is left.
    for (Vec2 point : {Vec2(-2, 0), {2, 0}}) {
        Press(point, 0.3f)->Explode(true);
        RunFrames(5);
        EXPECT_EQ(Manager().BallsCount(), 0) << "the same touch starts no other";
        Lift();
    }
    EXPECT_EQ(MovesUsed(), 6);
    EXPECT_EQ(Splats(), 1u) << "a hole takes no paint";

    // Exactly the price of one pop, so the level is lost at once, without waiting for the lock.
    Moves().SetNumberOfMove(3);
    Press({-2, 0}, 0.3f)->Explode(true);
    EXPECT_TRUE(Game().isGameOver);
}

TEST_F(BalloonManagerTest, ABalloonLeavingPlayStillsTheBuzzOfTheOneUnderTheFinger) {
    Play(R"({"GameConfig": {"add_juiciness": true}})");
    // Vibration has to be on, or there would be no buzz to stop.
    HapticHelper::SetVibrationEnabled(true);
    Balloon& risen = Place({3, 2}, 1, 1);
    Press({-2, -3}, 0.3f);
    ASSERT_TRUE(Haptics::IsConstantPlaying());
    Manager().RemoveBalloon(risen);
    RunFrames(2);
    EXPECT_FALSE(Haptics::IsConstantPlaying());
    EXPECT_TRUE(Manager().IsBalloonInflating());
}

TEST_F(BalloonManagerTest, TheLastBalloonHasTwoSecondsToOpenTheLock) {
    Play();
    Moves().SetNumberOfMove(1);
    Blow({0, 0}, 0.3f);
    // The lock of 1000 cannot open from so small a balloon, so only the time limit decides: 1.8
    // seconds is still inside it and 2.2 is past it.
    RunSeconds(1.8f);
    EXPECT_FALSE(Game().isGameOver);
    RunSeconds(0.4f);
    EXPECT_TRUE(Game().isGameOver);
}

TEST_F(BalloonManagerTest, SteelAndTheSpeedUpgradeActOnNewBalloons) {
    Play();
    // The booster is spent on the first balloon, so the second is an ordinary one.
    Boosters::Instance().steel.inUse = true;
    const Balloon& first = Blow({-2, -3}, 0.5f);
    Upgrades::Instance().Speed().Upgrade();
    // Held just as long as the first, so a larger scale can come only from the faster growth.
    const Balloon& second = Blow({2, -3}, 0.5f);
    EXPECT_TRUE(first.IsSteelBalloon);
    EXPECT_FALSE(second.IsSteelBalloon);
    EXPECT_GT(second.Scale(), first.Scale());
}

TEST_F(BalloonManagerTest, AClimbGrantsMovesAndForgetsTheBalloonUnderTheFinger) {
    Play("{}", 2);
    ASSERT_GT(Press({0, -2}, 1.2f)->balloonValue, 10);
    Climb();
    RunFrames(3);
    // Negative because the climb leaves 14 moves, more than the ten at the start.
    EXPECT_EQ(MovesUsed(), -4);
    ASSERT_EQ(Manager().BallsCount(), 1);
    // The finger never lifted, so a balloon is under it again, but a new one: its value is 2 and
    // not the 10 or more from before the climb.
    EXPECT_EQ(Manager().CurrentBalloon()->balloonValue, 2);
}

TEST_F(BalloonManagerTest, ARoomOpenedWithoutMovesIsLost) {
    // Without the moves that a climb normally grants, the new room opens with none.
    Play(R"({"GameConfig": {"moves_in_transition": 0}})", 2);
    Moves().SetNumberOfMove(0);
    Climb();
    RunSeconds(2.5f);
    EXPECT_TRUE(Game().isGameOver);
}

TEST_F(BalloonManagerTest, APatternedSkinKeepsItsHueHeldAndReleased) {
    Play();
    Shop::UnlockPreSelectedItem(Shop::Colors, true);
    // The reload rebuilds the level with the new skin, so play has to be started and the enemies
    // disabled once more.
    ReloadScene();
    StartPlay();
    for (Level* room : Game().Rooms()) room->DisableAllEnemies();
    std::vector<Color> hues;
    for (const MaterialPtr& material : ShopManager::Instance()->CurrentSkin().materials)
        hues.push_back(material->GetColor());

    const Balloon& balloon = *Press({0, -2}, 0.5f);
    // Asks the renderer anew at every call, so a material exchanged on release would be noticed.
    const auto hue = [&] { return balloon.renderers.front()->SharedMaterial()->GetColor(Property::GradientTopColor); };
    const Color held = hue();
    EXPECT_THAT(hues, testing::Contains(held));
    Lift();
    EXPECT_EQ(hue(), held);
}

}  // namespace
