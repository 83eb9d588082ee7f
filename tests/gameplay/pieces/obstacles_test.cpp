/*
 * Tests what stands between the balloons and the lock: surfaces, water, holes, saws on paths,
 * piles, gates with buttons, fans and boulders. Most tests describe one room in JSON, release
 * balloons at chosen points, let the physics run and read speeds, positions, the number of
 * balloons and the rope's remaining value. The rope often serves as the witness, as its loss tells
 * which balloons got through. The last two boot the game without such a room: one feeds wrong
 * descriptions to the piece builder, the other climbs through the sample rooms.
 */
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody_2d.h"
#include "framework/tweens/mb_transform_tweens.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/locks/ropes/rope.h"
#include "gameplay/obstacles/box.h"
#include "gameplay/obstacles/doors/button_3d.h"
#include "gameplay/obstacles/doors/button_3d_door.h"
#include "gameplay/obstacles/fan_object.h"
#include "gameplay/obstacles/rigidbody_activation.h"
#include "gameplay/pieces/piece_test.h"
#include "gameplay/rooms/piece_kinds.h"
#include "gameplay/surfaces/surface.h"
#include "startup/config/level_manager.h"

using namespace Engine;
using namespace Gonflo;

namespace Testing {
namespace {

using Obstacles = PieceTest;

// The piece stands at x = 1, so its outline covers x from -2 to 4 and its hole from 0 to 2. The
// point at -2.5 would be inside if the outline were not shifted with the piece.
TEST_F(Obstacles, ASurfaceContainsItsOutlineLessItsHoles) {
    Play(R"({"lock": 30, "pieces": [{"kind": "forbidden", "at": [1, 0], "corners": true,
        "outline": [[-3, -4], [3, -4], [3, 0], [-3, 0]], "holes": [[[-1, -3], [1, -3], [1, -1], [-1, -1]]]}]})");
    const Surface& surface = Piece<Surface>();
    EXPECT_TRUE(surface.ContainsPoint({3.5f, -2, 0}));
    EXPECT_FALSE(surface.ContainsPoint({1, -2, 0}));
    EXPECT_FALSE(surface.ContainsPoint({-2.5f, -2, 0}));

    const int moves = Moves().NumberOfMove();
    // A touch on the forbidden surface leaves no balloon but still costs a move.
    Hold({3, -2}, 0.5f);
    EXPECT_EQ(BalloonManager::Instance()->BallsCount(), 0);
    EXPECT_EQ(Moves().NumberOfMove(), moves - 1);
}

// The water reaches up to y = -2. At 0.7 seconds the balloon, rising at 1 a second from -3, and
// the enemy, slowed from 5 to 2.5 and starting at -5, are both still below that line. By 2 seconds
// both have left it and must have their own speeds back.
TEST_F(Obstacles, WaterSlowsBalloonsAndEnemiesOnlyWhileTheyAreInIt) {
    Play(R"({"lock": 30, "pieces": [{"kind": "enemy"},
        {"kind": "water", "corners": true, "outline": [[-4.5, -6], [4.5, -6], [4.5, -2], [-4.5, -2]]}]})");
    Enemy& enemy = Piece<Enemy>();
    enemy.transform.SetLocalPosition2D({3, -5});
    enemy.rigidbody2D->SetVelocity({0, 5});
    Balloon& balloon = Float({-3, -3}, 1, 1);
    RunSeconds(0.7f);
    EXPECT_NEAR(balloon.body->Velocity().y, 1, 0.1f);
    // The length is compared rather than one component, so a bounce that turns the enemy does not
    // matter.
    EXPECT_NEAR(glm::length(enemy.rigidbody2D->Velocity()), 2.5f, 0.1f);
    RunSeconds(1.3f);
    EXPECT_GT(balloon.body->Velocity().y, 3);
    EXPECT_NEAR(glm::length(enemy.rigidbody2D->Velocity()), 5, 0.1f);
}

// Both balloons are 1.5 across and the hole 3. The first comes up through the middle and is
// swallowed unpaid. The second is centred 1.2 to the side, so its rim reaches 1.95, past the
// hole's 1.5. It passes on and pays its 5, which makes 30 into 25.
TEST_F(Obstacles, AHoleSwallowsOnlyWhatFitsInsideIt) {
    Play(R"({"lock": 30, "pieces": [{"kind": "hole", "radius": 1.5}]})");
    Float({0, -4}, 1.5f, 3);
    RunSeconds(2);
    Float({1.2f, -4}, 1.5f, 5);
    RunSeconds(3);
    EXPECT_EQ(BalloonManager::Instance()->BallsCount(), 1);
    EXPECT_EQ(Piece<Rope>().value, 25);
}

// Ten seconds at speed 3 leave room for at least four turns on each path. The first saw crosses 6
// units in 2 seconds. The loop is about a circle of radius 2, some 4.2 seconds round, and reverses
// its sideways speed twice a round. The third meets the block before the end of its path and has
// to turn there.
TEST_F(Obstacles, RidersShuttleAlongOpenPathsCircleLoopsAndTurnWhenBlocked) {
    Play(R"({"lock": 30, "pieces": [
        {"kind": "path", "points": [[-3, 3], [3, 3]], "speed": 3, "turnsWhenBlocked": false, "riders": [{"kind": "saw"}]},
        {"kind": "path", "points": [[-2, -1], [0, 1], [2, -1], [0, -3]], "loop": true, "speed": 3, "riders": [{"kind": "saw"}]},
        {"kind": "path", "points": [[-3, -5], [3, -5]], "speed": 3, "riders": [{"kind": "saw"}]},
        {"kind": "block", "at": [1, -5], "size": [0.5, 2]}]})");
    int turns[3] = {};
    float heading[3] = {1, 1, 1};
    for (int frame = 0; frame < 600; ++frame) {
        RunFrames();
        for (int i = 0; i < 3; ++i) {
            const float speed = Piece<Saw>(i).rigidbody->Velocity().x;
            // A turn counts once the sideways speed exceeds 1 against the last heading, so jitter
            // around zero, as at the sides of the loop, is not taken for turns.
            if (speed * heading[i] < -1) heading[i] = -heading[i], ++turns[i];
        }
        ASSERT_NEAR(Piece<Saw>(0).transform.Position().y, 3, 0.05f);
        // All four points of the loop lie 2 from (0, -1). The tolerance allows for a curve that is
        // not an exact circle.
        ASSERT_NEAR(glm::distance(Piece<Saw>(1).transform.Position2D(), Vec2(0, -1)), 2, 0.35f);
    }
    EXPECT_THAT(turns, testing::Each(testing::Ge(4)));
}

TEST_F(Obstacles, ASawPopsTheBalloonBeingInflated) {
    Play(R"({"lock": 30, "pieces": [{"kind": "saw"}]})");
    Hold({0, -1.5f}, 1);
    EXPECT_EQ(BalloonManager::Instance()->BallsCount(), 0);
}

// A released balloon may rest against the pile without loosening a crate. A growing one shakes the
// crates it touches, and the shaking spreads along the row: three of the five are loose shortly
// after the first, then all five.
TEST_F(Obstacles, APileFallsToAnInflatingBalloonOnly) {
    Play(R"({"lock": 30, "pieces": [{"kind": "pile", "rows": ["#####"], "crumble": 0}]})");
    const auto looseCount = [] {
        return std::ranges::count_if(Room().object.GetAllInChildren<Gonflo::Box>(), &Gonflo::Box::shakeEnabled);
    };
    Float({2, -3}, 1, 1);
    RunSeconds(1.5f);
    EXPECT_EQ(looseCount(), 0);

    // `Press` leaves the finger down, so the balloon goes on growing during the checks that
    // follow.
    Press({-2, -1.2f});
    RunUntil([&] { return looseCount() > 0; });
    RunSeconds(0.13f);
    EXPECT_EQ(looseCount(), 3);
    RunSeconds(0.13f);
    EXPECT_EQ(looseCount(), 5);
}

// The balloon of 7 waits under the gate while the small ones press the buttons. Button 1 alone
// opens nothing and leaves the fan still, because the gate needs both and the fan listens to
// button 2. Once both are down the rope falls from 30 to 23: the 7 got through, while the two
// balloons worth 1 stayed at their buttons.
TEST_F(Obstacles, AGateOpensForAllItsButtonsAndAButtonStartsItsFan) {
    Play(R"({"lock": 30, "pieces": [{"kind": "gate", "at": [0, 2], "buttons": [1, 2]},
        {"kind": "button", "at": [-3, 0], "angle": 180, "id": 1}, {"kind": "button", "at": [3, 0], "angle": 180, "id": 2},
        {"kind": "fan", "at": [0, -5], "reach": 1, "button": 2, "on": false}]})");
    Float({0, -2}, 2, 7);
    Float({-3, -1.4f}, 0.5f, 1);
    RunSeconds(3);
    // A button's `active` turns false when it is pressed, so this shows that the first balloon did
    // its part and the gate is waiting for the other button.
    EXPECT_FALSE(Piece<Button3D>(0).active);
    EXPECT_FALSE(Piece<FanObject>().active);
    EXPECT_EQ(Piece<Rope>().value, 30);
    const MBTweenBase& propeller = *Piece<FanObject>().object.GetInChildren<MBTweenRotationEulers>();
    EXPECT_FALSE(propeller.IsRunning());

    Float({3, -3}, 1, 1);
    RunSeconds(4);
    EXPECT_TRUE(Piece<FanObject>().active);
    EXPECT_TRUE(propeller.IsRunning());
    EXPECT_EQ(Piece<Rope>().value, 23);
    EXPECT_THAT(Room().object.Find("Cap")->transform.LocalPosition(), IsNear(Vec3(0, 0.66f, 0), 0.01f));
}

TEST_F(Obstacles, AnOpenedGatesLeavesGoToTheirOpenPlacesAndStaySolid) {
    // A gate 4 wide: open, its right leaf has drawn back by its length, from 2 to 4, and its left one as far as the
    // room asks, into the wall. They stop what rises under them.
    Play(R"({"lock": 30, "pieces": [{"kind": "gate", "at": [0, 2], "width": 4, "buttons": [1], "leftOpen": [-2.5, 0]},
        {"kind": "button", "at": [-3.3, -3], "angle": 180, "id": 1}]})");
    Float({-3.3f, -4.4f}, 0.5f, 1);
    RunSeconds(3);
    ASSERT_TRUE(Piece<Button3DDoor>().opened);
    const Object* left = Room().object.Find("LeftLeaf");
    const Object* right = Room().object.Find("RightLeaf");
    ASSERT_TRUE(left && right);
    EXPECT_THAT(left->transform.Position(), IsNear(Vec3(-2.5f, 2, 0), 0.01f));
    EXPECT_THAT(right->transform.Position(), IsNear(Vec3(2, 2, 0), 0.01f));

    // One balloon rises through the middle of the opening. The other spans x from 2.5 to 3.5,
    // wholly under the right leaf, so it can pass only if an open leaf stops being solid.
    const Balloon& through = Float({0, -2}, 1, 1);
    const Balloon& under = Float({3, -2}, 1, 1);
    RunSeconds(3);
    EXPECT_EQ(Piece<Rope>().value, 29) << "the balloon in the opening rises to the lock";
    EXPECT_FALSE(through.IsPopped());
    EXPECT_LT(under.transform.Position().y, 2) << "the leaf keeps the other";
}

// Turned by 90 degrees, the fan's down axis points to the right, so from x = -4 a reach of 4 ends
// at x = 0. One balloon floats inside that span at -2 and the other past it at 1.
TEST_F(Obstacles, AFanPushesAlongItsDownAxisWithinItsReach) {
    Play(R"({"lock": 30, "pieces": [{"kind": "fan", "at": [-4, 0], "angle": 90, "reach": 4, "force": 10}]})");
    Balloon& near = Float({-2, 0}, 0.5f, 1);
    Balloon& beyond = Float({1, 0}, 0.5f, 1);
    RunFrames(2);
    const float before = near.body->Velocity().x;
    RunFrames();
    // The gain in speed over one frame, times 60 frames a second and the mass, gives the force.
    // `Float` makes the mass twice the size, here 1. Sideways speed is used, so the balloon's own
    // rise does not enter.
    EXPECT_NEAR((near.body->Velocity().x - before) * 60 * near.body->Mass(), 15, 0.2f);
    EXPECT_EQ(beyond.body->Velocity().x, 0);

    // Moves the wind's box to the other side of the fan, so that the balloon at -7 is behind the
    // fan rather than in front of it.
    Piece<FanObject>().object.GetInChildren<BoxCollider2D>()->SetOffset({0, 2});
    Balloon& behind = Float({-7, 0}, 0.5f, 1);
    RunFrames(3);
    EXPECT_EQ(behind.body->Velocity().x, 0) << "a wind that ends at the fan has no strength";
}

TEST_F(Obstacles, ABoulderDropsForANewBalloonButNotForAnOldOne) {
    Play(R"({"lock": 30, "pieces": [{"kind": "boulder"}]})");
    const Rigidbody2D& boulder = Piece<RigidbodyActivation>().object.Require<Rigidbody2D>();
    // Marked old before a frame has run, so the boulder never meets it as a new balloon. The exact
    // 0 checked below means that the boulder has not stirred at all.
    Float({0.5f, -3}, 1, 1).oldBall = true;
    RunSeconds(2);
    EXPECT_EQ(boulder.Position().y, 0);
    Float({0.5f, -3}, 1, 1);
    RunSeconds(2.5f);
    EXPECT_LT(boulder.Position().y, -4);
}

// Each description has one mistake, paired with the place that the error must name. The enemy
// block of scale 0.1 at 5 a unit comes to 0.5, which leaves no whole number to show. Two riders on
// one path are reported against the list, not against the second rider.
TEST_F(Obstacles, AMalformedPieceSaysWhereItIsWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"kind": "peg", "radius": 0})", "radius"},
        {R"({"kind": "enemy", "speed": 3})", "speed"},
        {R"({"kind": "gate", "buttons": []})", "buttons"},
        {R"({"kind": "enemyBlock", "value": 8, "valuePerScale": 8})", "valuePerScale"},
        {R"({"kind": "enemyBlock", "scale": 0.1, "valuePerScale": 5})", "valuePerScale"},
        {R"({"kind": "pile", "rows": ["#x"]})", "rows[0]"},
        {R"({"kind": "path", "points": [[0, 0], [1, 0]], "riders": [{"kind": "peg"}]})", "riders[0]"},
        {R"({"kind": "path", "points": [[0, 0], [1, 0]], "riders": [{"kind": "saw"}, {"kind": "saw"}]})", "riders"},
        {R"({"kind": "cushion", "outline": [[0, 0], [1, 1], [2, 2]]})", "outline"},
        {R"({"kind": "cushion", "outline": [[0, 0], [1, 0], [0, 1]], "profile": "wavy"})", "profile"},
        {R"({"kind": "relief", "outline": [[0, 0], [1, 0], [0, 1]], "depth": 1.5})", "depth"}};
    Boot();
    for (const auto& [text, place] : cases) {
        // The text is parsed here, before the expectation runs, so the error that it catches has
        // to come from building the piece and not from reading the JSON.
        const auto build = [entry = Json::Parse(text, "bad.json")](Object& root) { Pieces::Add(root, entry); };
        EXPECT_THAT([&] { Instantiate("Room", nullptr, build); },
                    testing::ThrowsMessage<JsonError>(
                        testing::AllOf(testing::HasSubstr("bad.json"), testing::HasSubstr(place))));
    }
}

// Upper rooms are built large and shrink into play, which joints, curves and meshes all have to survive.
TEST_F(Obstacles, EverySampleRoomCanBeClimbedInto) {
    Boot(R"({"ABTestList": {"LEVEL_LIST_NAME": "LEVEL_LIST_SAMPLES"}})");
    // The list's rooms, four to a level, after its first level's own; the last level may begin the list again.
    const int lastLevel = 1 + (int(LevelManager::Instance().SelectedList().levelsPath.size()) + 3) / 4;
    // Guards the loop below, which would pass without testing anything if the list came up empty
    // or short.
    ASSERT_GE(lastLevel, 13);
    for (int level = 2; level <= lastLevel; ++level) {
        ReloadAt(level);
        StartPlay();
        for (int room = 0; room < 4; ++room) {
            RunSeconds(1);
            // A body that breaks loose while its room shrinks into play ends up far from the
            // room's centre. The end room hangs on the last room and extends well beyond it, so
            // its bodies are allowed 40 instead of 8.
            for (const Rigidbody2D* body : Room().object.GetAllInChildren<Rigidbody2D>())
                EXPECT_LT(glm::distance(body->Position(), Room().transform.Position2D()),
                          body->object.GetInParents<LevelEnd>() ? 40 : 8)
                    << body->object.Path();
            if (room == 3) break;
            // Broken directly, so that the climb does not depend on solving the room.
            Room().FirstLock()->BreakRope();
            // Gives the climb time to begin. Without these frames the wait below could find no
            // transition yet and end at once.
            RunFrames(2);
            RunUntil([] { return !Game().InTransition(); });
        }
    }
}

}  // namespace
}  // namespace Testing
