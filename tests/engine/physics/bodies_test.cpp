/*
 * Checks how rigid bodies, joints and physics queries behave in a running 2D world. A typical test
 * builds a small scene with the fixture's helpers, lets frames or seconds pass, and compares
 * positions or speeds with values worked out by hand. Gravity pulls towards positive y, so loose
 * bodies rise and rest against what is above them, and a body that should fall gets a gravity
 * scale of -1. Some scenes change a scale halfway, which joints have to follow.
 */
#include "engine/physics/joints.h"
#include "physics_test.h"

using namespace Engine;
using Testing::IsNear;

namespace {

using Bodies = Testing::PhysicsTest;

TEST_F(Bodies, StandStillWhileSteppingIsOffAndKeepTheirMassWhenResized) {
    Rigidbody2D& ball = Ball({});
    ball.SetMass(2);
    ball.transform.SetLocalScale(5);
    Physics2D::SetStepping(false);
    RunSeconds(1);
    EXPECT_EQ(ball.Position(), Vec2());

    Physics2D::SetStepping(true);
    // An impulse changes the speed by impulse over mass, 4 / 2 = 2, so a mass that had grown with
    // the scale of 5 would show as a smaller x. One second of gravity gives the y.
    ball.AddImpulse({4, 0});
    RunSeconds(1);
    EXPECT_THAT(ball.Velocity(), IsNear(Vec2(2, 9.81f), 0.01f));
}

TEST_F(Bodies, AFloorThatIsMovedByItsTransformPushesWhatLiesOnIt) {
    Object& floor = At("Floor", {0, -0.25f});
    floor.Add<BoxCollider2D>(Vec2(10, 0.5f));
    floor.Add<Rigidbody2D>(BodyType::Kinematic);
    Rigidbody2D& ball = Ball({0, 0.5f});
    ball.SetGravityScale(-1);
    RunFrames();
    for (int step = 0; step < 60; ++step) {
        // The floor climbs 27 / 60 = 0.45 a frame, nearly its own thickness of 0.5. The ball's
        // centre rests 0.25 + 0.5 = 0.75 above the floor's, so the bound of 0.6 lets it sink in by
        // less than 0.15.
        floor.transform.Translate({0, 27.f / 60, 0});
        RunFrames();
        ASSERT_GT(ball.Position().y, floor.transform.Position().y + 0.6f) << step;
    }
}

TEST_F(Bodies, AChainHoldsAHeavyLoadThroughAHalvingUntilItIsCut) {
    Object& room = Object::Create("Room");
    room.transform.SetLocalScale(2);
    std::vector<HingeJoint2D*> hinges;
    Rigidbody2D* previous = nullptr;
    for (int i = 0; i < 9; ++i) {
        Object& link = room.AddChild("Link");
        link.transform.SetLocalPosition2D({float(i - 4), 0});
        // Links are 1.1 long but stand one unit apart, so neighbours overlap and leave no gap for
        // the load.
        link.Add<CapsuleCollider2D>(Vec2(1.1f, 0.2f));
        hinges.push_back(&link.Add<HingeJoint2D>());
        hinges.back()->anchor = {-0.5f, 0};
        // Hands over the body of the link before and keeps this one's for the next round. The
        // first hinge gets null, as there is no link before it, and holds its end of the chain in
        // place.
        hinges.back()->connectedBody = std::exchange(previous, &link.Add<Rigidbody2D>());
    }
    previous->object.Add<HingeJoint2D>().anchor = {0.5f, 0};
    RunSeconds(0.5f);
    room.transform.SetLocalScale(1);

    Rigidbody2D& load = Ball({0, -3});
    load.transform.SetLocalScale(3);
    load.SetMass(40);
    RunSeconds(3);
    EXPECT_LT(load.Position().y, 0);
    // The last link is centred at x = 4, so its outer end belongs at 4.5 now. While the room's
    // scale was 2 that end was held at 9, so the point it is pinned to has to come in with the
    // room.
    EXPECT_THAT(Vec2(previous->transform.TransformPoint({0.5f, 0, 0})), IsNear(Vec2(4.5f, 0), 0.05f));

    // Hinge 4 ties links 3 and 4 together, so without it the chain parts near its middle.
    hinges[4]->SetEnabled(false);
    RunSeconds(3);
    EXPECT_GT(load.Position().y, 5);
}

TEST_F(Bodies, ATetherIsSlackWithinItsLengthAndHoldsAtItThroughARescaling) {
    Object& room = Object::Create("Room");
    Object& post = room.AddChild("Post");
    post.Add<Rigidbody2D>(BodyType::Kinematic);
    Object& bob = room.AddChild("Bob");
    bob.transform.SetLocalPosition2D({1, 0});
    bob.Add<CircleCollider2D>();
    Rigidbody2D& body = bob.Add<Rigidbody2D>();
    auto& tether = bob.Add<TetherJoint2D>();
    tether.connectedBody = post.Get<Rigidbody2D>();
    tether.length = 3;

    RunSeconds(0.5f);
    // Half a second of free rise takes the bob to about sqrt(1 + 1.23 * 1.23) = 1.6 from the post,
    // well within 3, so nothing but gravity may have changed its speed.
    EXPECT_NEAR(body.Velocity().y, 0.5f * 9.81f, 0.1f);
    for (int step = 0; step < 120; ++step) {
        RunFrames();
        ASSERT_LT(glm::length(body.Position()), 3.02f) << step;
    }
    EXPECT_NEAR(glm::length(body.Position()), 3, 0.02f);

    room.transform.SetLocalScale(2);
    RunSeconds(2);
    // The length counts in the scaled units of the room: 3 * 2 = 6.
    EXPECT_NEAR(glm::length(body.Position()), 6, 0.04f);
    tether.SetEnabled(false);
    RunSeconds(1);
    EXPECT_GT(glm::length(body.Position()), 8);
}

TEST_F(Bodies, ASprungSliderGivesWayAndReturns) {
    Rigidbody2D& button = Ball({});
    button.SetGravityScale(0);
    auto& slider = button.object.Add<SliderJoint2D>();
    slider.limits = {0, 0.3f};
    slider.springFrequency = 2;
    RunFrames();
    for (int step = 0; step < 30; ++step) {
        button.AddForce({50, 200});
        RunFrames();
    }
    // The sideways part of the force moves nothing, and the upward part overcomes the spring as
    // far as the upper limit.
    EXPECT_THAT(button.Position(), IsNear(Vec2(0, 0.3f), 0.02f));
    RunSeconds(2);
    EXPECT_NEAR(slider.Translation(), 0, 0.01f);
}

TEST_F(Bodies, CastsReportTheNearestFirstAndAnOverlapAtNoDistance) {
    Collider2D& ceiling = Ceiling();
    Collider2D& zone = At("Zone", {0, -3}).Add<CircleCollider2D>();
    zone.SetTrigger(true);
    EXPECT_EQ(Physics2D::Raycast({0, -5}, {0, 2}, 10)->collider, &zone);

    const auto hit = Physics2D::CircleCast({0, -5}, 1, {0, 1}, 10, {.triggers = false});
    EXPECT_EQ(hit->collider, &ceiling);
    // The circle's rim leads its centre by 1, so it meets the underside at y = 0 after 5 - 1 = 4.
    EXPECT_NEAR(hit->distance, 4, 1e-3f);

    const auto overlap = Physics2D::CircleCast({3, -0.5f}, 1, {}, 0);
    EXPECT_EQ(overlap->distance, 0);
    EXPECT_THAT(overlap->point, IsNear(Vec2(3, 0), 1e-3f));
    // The point lies inside the ceiling, so it is the layer mask that rules the hit out.
    EXPECT_FALSE(Physics2D::OverlapPoint({0, 0.5f}, {LayerMask::Of(5)}));
}

TEST_F(Bodies, NoPolygonAtAnyScaleAborts) {
    // In order: no points, points on one line, a tiny triangle, a sliver, an outline that crosses
    // itself, repeated points, and numbers that are not finite.
    const std::vector<PolygonCollider2D::Path> outlines{{},
                                                        {{0, 0}, {1, 1}, {2, 2}},
                                                        {{0, 0}, {0.002f, 0}, {0, 0.002f}},
                                                        {{0, 0}, {9, 0}, {9, 0.001f}},
                                                        {{0, 0}, {2, 2}, {2, 0}, {0, 2}},
                                                        {{0, 0}, {0, 0}, {1, 0}, {1, 0}, {0, 1}},
                                                        {{0, 0}, {NAN, 1}, {1, INFINITY}}};
    for (const auto& outline : outlines) {
        Object& shard = At("Shard", {});
        shard.Add<PolygonCollider2D>(outline);
        shard.Add<Rigidbody2D>();
        Ball({0.2f, -0.4f});
        for (float scale : {1.f, 0.5f, 1e-3f, 0.f, -1.f, 64.f}) {
            shard.transform.SetLocalScale(scale);
            RunFrames(2);
        }
        EXPECT_TRUE(std::isfinite(shard.transform.Position().y));
    }
}

}  // namespace
