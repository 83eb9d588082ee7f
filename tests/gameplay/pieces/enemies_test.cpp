/*
 * Sets enemies loose, boxes them in, freezes them and revives the game around them, and checks
 * their motion and what they do to balloons, moves and coins. Most tests start a room from a JSON
 * description, fetch the enemy through Piece and run simulated time. Where the path matters, Send
 * fixes place and velocity first, so the outcome does not hang on the direction an enemy picks for
 * itself.
 */
#include "economy/currency/currency_manager.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody_2d.h"
#include "framework/events/game_events.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/enemies/pulsating_enemy.h"
#include "gameplay/locks/rope_counters.h"
#include "gameplay/pieces/piece_test.h"
#include "startup/config/ab_test_handler.h"

using namespace Engine;
using namespace Gonflo;

namespace Testing {
namespace {

using Enemies = PieceTest;

constexpr const char* OneEnemy = R"({"lock": 500, "pieces": [{"kind": "enemy"}]})";

// Overwrites place and velocity at once, with the heading in degrees and the enemy's own speed as
// the length. The position is local to the enemy's parent.
void Send(Enemy& enemy, Vec2 from, float heading) {
    enemy.transform.SetLocalPosition2D(from);
    enemy.rigidbody2D->SetVelocity(DirectionAt(heading) * enemy.speed);
}

TEST_F(Enemies, AFreeOneKeepsItsSpeedStaysInTheRoomAndLives) {
    Play(OneEnemy);
    Enemy& enemy = Piece<Enemy>();
    int slowFrames = 0;
    for (int frame = 0; frame < 1800; ++frame) {
        RunFrames();
        const Vec2 at = enemy.transform.LocalPosition();
        ASSERT_TRUE(std::abs(at.x) < 4.5f && std::abs(at.y) < 6.25f);
        // Counts frames in which the speed is off 5 by more than 0.5. Up to 59 of the 1800 may be,
        // which leaves room for brief dips without letting an enemy crawl.
        slowFrames += std::abs(glm::length(enemy.rigidbody2D->Velocity()) - 5) > 0.5f;
    }
    EXPECT_LT(slowFrames, 60);
    EXPECT_TRUE(enemy.active);
}

TEST_F(Enemies, TheFirstRoomsSetOffWithTheSceneBeforeAnyTouch) {
    // Enter leaves the game unstarted, as the assertion below confirms, so the enemies here cannot
    // owe their start to a touch.
    Enter(R"({"lock": 500, "pieces": [{"kind": "enemy"}, {"kind": "mine", "at": [3, 3]}]})");
    ASSERT_FALSE(Game().GameHasStarted());
    Enemy& enemy = Piece<Enemy>();
    EXPECT_TRUE(enemy.active);
    EXPECT_TRUE(Piece<Enemy>(1).active) << "one that stands still pops balloons from the start too";
    const Vec2 from = enemy.transform.Position2D();
    RunSeconds(0.5f);
    EXPECT_FALSE(Game().GameHasStarted());
    EXPECT_NEAR(glm::length(enemy.rigidbody2D->Velocity()), enemy.speed, 0.5f);
    EXPECT_GT(glm::distance(enemy.transform.Position2D(), from), 1);
}

TEST_F(Enemies, OneThatHitsAWallHeadOnLeavesAtAnAngle) {
    Play(OneEnemy);
    Enemy& enemy = Piece<Enemy>();
    // Heads for the right wall only 5 degrees off its normal, which a plain reflection would
    // preserve.
    Send(enemy, {3.5f, 0}, 5);
    RunSeconds(0.3f);
    const Vec2 velocity = enemy.rigidbody2D->Velocity();
    // Negating x undoes the reflection, so the heading is measured from the wall's normal. It must
    // come out between 15 and 20 degrees, with 0.1 of tolerance, rather than the 5 it came in
    // with.
    EXPECT_THAT(HeadingOf({-velocity.x, velocity.y}), testing::AllOf(testing::Ge(14.9f), testing::Le(20.1f)));
}

TEST_F(Enemies, TheyPopOnlyTheBalloonBeingInflated) {
    Play(R"({"lock": 500, "pieces": [{"kind": "mine", "at": [0.2, 0]}]})");
    const int moves = Moves().NumberOfMove();
    // This balloon is let go below the mine and rises past it, yet still counts three seconds
    // later.
    Float({0, -3}, 2, 6);
    RunSeconds(3);
    EXPECT_EQ(BalloonManager::Instance()->BallsCount(), 1);

    // The held balloon grows just under the mine and is popped, so the count stays at the one
    // floated earlier and three moves are gone.
    Hold({0, -1.2f}, 1.2f);
    EXPECT_EQ(BalloonManager::Instance()->BallsCount(), 1);
    EXPECT_EQ(Moves().NumberOfMove(), moves - 3);
}

TEST_F(Enemies, OneThatStandsStillDoesNotThrowABalloonBack) {
    Play(R"({"lock": 500, "pieces": [{"kind": "mine", "at": [0, 2]}]})");
    Balloon& balloon = Float({0, -4}, 2, 6);
    // Stops in the first frame in which the balloon moves down, so the speed checked next is that
    // of the rebound itself.
    RunUntil([&] { return balloon.body->Velocity().y < 0; });
    EXPECT_GT(balloon.body->Velocity().y, -2);
}

TEST_F(Enemies, ABoxedInOneBurstsGivesMovesAndIsCountedOff) {
    // The two blocks close off the lower left corner of the room, and the enemy is sent off inside
    // that pocket.
    Play(R"({"lock": {"kind": "enemyCounter"}, "pieces": [{"kind": "enemy"}, {"kind": "mine", "at": [3, 3]},
        {"kind": "block", "at": [-2.8, -5.5], "size": [0.4, 1.5]}, {"kind": "block", "at": [-3.6, -4.6], "size": [2, 0.4]}]})",
         R"({"QuickWinsV1": {"GainedMovesAfterKillingEnemy": 2}})");
    Enemy& enemy = Piece<Enemy>();
    const int moves = Moves().NumberOfMove();
    Send(enemy, {-3.7f, -5.5f}, 30);
    RunSeconds(1);
    EXPECT_TRUE(enemy.active);
    RunSeconds(1);
    EXPECT_FALSE(enemy.object.ActiveSelf());
    EXPECT_EQ(Piece<RopeEnemiesCounter>().value, 1);
    // The moves are granted some time after the burst, so they are read only after a further wait.
    RunSeconds(1.5f);
    EXPECT_EQ(Moves().NumberOfMove(), moves + 2);
}

TEST_F(Enemies, OneKilledFasterBurstsInHalfTheTimeAndIsPaidForLater) {
    Play(R"({"lock": 500, "pieces": [{"kind": "enemy"},
        {"kind": "block", "at": [-2.8, -5.5], "size": [0.4, 1.5]}, {"kind": "block", "at": [-3.6, -4.6], "size": [2, 0.4]}]})");
    ABTestHandlerSO::Instance().KILL_ENEMY_FASTER = true;
    const auto coins = [] { return CurrencyManager::Instance()->CoinCurrency().Value(); };
    const int before = coins();
    Enemy& enemy = Piece<Enemy>();
    Send(enemy, {-3.7f, -5.5f}, 30);
    const float sent = Time::SinceSceneLoad();
    // Waits for the burst itself instead of a fixed time, so that the time taken can be measured.
    RunUntil([&] { return !enemy.object.ActiveSelf(); });
    EXPECT_LT(Time::SinceSceneLoad() - sent, 1.f) << "the same pocket holds one for more than a second by default";
    RunSeconds(1.5f);
    // Nothing is paid 1.5 seconds after the burst; the 5 coins arrive within the second that
    // follows.
    EXPECT_EQ(coins(), before);
    RunSeconds(1);
    EXPECT_EQ(coins(), before + 5);
}

TEST_F(Enemies, AFreezeHoldsPlaceAndSizeUntilItEnds) {
    Play(R"({"lock": 500, "pieces": [{"kind": "pulser"}]})");
    Enemy& enemy = Piece<Enemy>();
    Game().FreezeEnemies();
    // One matrix captures place, rotation and size together. Column 0 carries the x axis with its
    // scale and column 3 the position, which is why those two are compared after the thaw.
    const Mat4 frozen = enemy.transform.LocalToWorld();
    RunSeconds(0.5f);
    EXPECT_EQ(enemy.transform.LocalToWorld(), frozen);
    Game().UnFreezeEnemies();
    RunSeconds(0.2f);
    EXPECT_NE(enemy.transform.LocalToWorld()[0], frozen[0]);
    EXPECT_NE(enemy.transform.LocalToWorld()[3], frozen[3]);
}

TEST_F(Enemies, AfterARevivalOneGoesOnAsItWas) {
    Play(OneEnemy);
    Enemy& enemy = Piece<Enemy>();
    Send(enemy, {-2, -2}, 45);
    // Ends the game directly while the enemy is under way; it must then stand inactive until the
    // revival.
    Piece<RopeBase>().CheckGameOver();
    RunSeconds(2);
    EXPECT_FALSE(enemy.active);
    Framework::Events().onClickedReviveButtonAtGameOver.Raise(true);
    RunUntil([&] { return enemy.active; });
    EXPECT_THAT(enemy.transform.Position2D(), IsNear(Vec2(-2, -2), 0.3f));
    // The heading given before the game ended has to be restored, not picked afresh.
    EXPECT_NEAR(HeadingOf(enemy.rigidbody2D->Velocity()), 45, 0.1f);
}

}  // namespace
}  // namespace Testing
