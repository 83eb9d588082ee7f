#include <set>

#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/storage/resources.h"
#include "minigames/stacking/drag_marker.h"
#include "minigames/stacking/portion_deck.h"
#include "minigames/zig_zag/snake.h"
#include "startup/config/constants.h"
#include "support/world_test.h"

using namespace Engine;
using namespace Gonflo;

namespace Testing {
namespace {

using StackingTest = WorldTest;
using Deal = PortionDeck::Deal;

/// One portion for each letter, which is the initial of its difficulty.
Json PortionsOf(std::string_view initials) {
    Json portions = Json::Array();
    for (const char initial : initials)
        for (const char* difficulty : {"first", "easy", "medium", "hard", "last"})
            if (*difficulty == initial) portions.Push(Json::Object({{"difficulty", difficulty}}));
    return portions;
}

std::string DealOut(std::string_view initials, Deal deal, std::optional<int> roll) {
    const Json portions = PortionsOf(initials);
    PortionDeck deck(portions, deal);
    std::string dealt;
    const auto note = [&](const Json* portion) {
        if (portion) dealt += (*portion)["difficulty"].As<std::string>().front();
        return portion != nullptr;
    };
    while (dealt.size() < 8 && note(deck.Draw(roll))) {
    }
    note(deck.DrawLast());
    return dealt;
}

TEST_F(StackingTest, ADeckStartsGentlyAndStopsWhenNothingMayComeNext) {
    EXPECT_EQ(DealOut("lhmeeef", Deal::Once, 9), "feeehl");
    EXPECT_EQ(DealOut("lhmeeef", Deal::Once, 5), "feeeml");
    EXPECT_EQ(DealOut("eeeeem", Deal::Once, 0), "eeeeem");
    EXPECT_EQ(DealOut("fhhhml", Deal::Once, {}), "fhhhml");
    EXPECT_EQ(DealOut("fml", Deal::Once, {}), "fl");
    EXPECT_EQ(DealOut("fml", Deal::Mixed, {}), "fmmmmmmml");
    EXPECT_EQ(DealOut("fl", Deal::Mixed, 24), "fl");
    EXPECT_EQ(DealOut("", Deal::Mixed, {}), "");
}

TEST_F(StackingTest, TheInvadersNeverRunOutBeforeTheStackIsFull) {
    const Json content = Resources::LoadJson("minigames/invader.json");
    for (int stack = 0; stack < 200; ++stack) {
        PortionDeck deck(content["portions"], Deal::Once);
        std::set<const Json*> used;
        for (float height = 6; height < 100;) {
            const Json* portion = deck.Draw();
            ASSERT_TRUE(portion && used.insert(portion).second);
            height += (*portion)["next"].As<Vec2>().y;
        }
    }
}

std::string NameOf(const Json& portion) {
    return portion["name"].As<std::string>();
}

/// The heights of a portion's pieces of that kind, from its base, lowest first.
std::vector<float> HeightsOf(const Json& portion, std::string_view kind) {
    std::vector<float> heights;
    for (const Json& piece : portion["pieces"].Items())
        if (piece["kind"] == kind) heights.push_back(piece["at"].As<Vec2>().y);
    std::ranges::sort(heights);
    return heights;
}

/// Whether each step up from `start` to `top`, by way of `heights`, is at most `reach`.
bool Climbable(const std::vector<float>& heights, float start, float top, float reach) {
    float last = start;
    for (const float height : heights) {
        if (height - last > reach) return false;
        last = height;
    }
    return top - last <= reach;
}

// Any portion may follow any other, so each has to be climbable from whatever lies below it.
TEST_F(StackingTest, EveryClimbCanBeClimbedFromAnyPortionToTheNext) {
    for (const char* game : {"escort", "spring_jump", "floor_jump", "zig_zag"}) {
        std::set<std::string> difficulties;
        const Json content = Resources::LoadJson(fmt::format("minigames/{}.json", game));
        for (const Json& portion : content["portions"].Items())
            difficulties.insert(portion["difficulty"].As<std::string>());
        EXPECT_TRUE(difficulties.contains("first") && difficulties.contains("last") && difficulties.size() > 2) << game;
    }

    const Json springJump = Resources::LoadJson("minigames/spring_jump.json");
    for (const Json& portion : springJump["portions"].Items()) {
        const bool isFirst = portion["difficulty"] == "first";
        const std::vector<float> pads = HeightsOf(portion, "pad");
        EXPECT_TRUE(isFirst || (!pads.empty() && pads.front() == 0)) << NameOf(portion);
        // A bounce rises a little under 5; the first portion stands on the ground, 8 below its base.
        EXPECT_TRUE(Climbable(pads, isFirst ? -8 : 0, portion["next"].As<Vec2>().y, 4.2f)) << NameOf(portion);
    }
    const Json floorJump = Resources::LoadJson("minigames/floor_jump.json");
    for (const Json& portion : floorJump["portions"].Items()) {
        if (portion["difficulty"] == "last") continue;
        // A revive starts on the top floor, so each has one at its `next`.
        const std::vector<float> floors = HeightsOf(portion, "floor");
        const float top = portion["next"].As<Vec2>().y;
        EXPECT_TRUE(!floors.empty() && floors.back() == top && Climbable(floors, 0, top, 4.5f)) << NameOf(portion);
        // That revive lands on the bottom storey of the next portion, whose floor is the top of the one before.
        if (portion["difficulty"] == "first" || floors.empty()) continue;
        for (const char* hazard : {"spikes", "blade", "mine"})
            for (const float height : HeightsOf(portion, hazard))
                EXPECT_GE(height, floors.front()) << NameOf(portion) << "'s " << hazard;
    }
    const Json zigZag = Resources::LoadJson("minigames/zig_zag.json");
    for (const Json& portion : zigZag["portions"].Items()) {
        if (portion["difficulty"] == "last") continue;
        // A hit sends the balloon back to its base, where it needs room to pick up speed again.
        EXPECT_EQ(HeightsOf(portion, "checkpoint"), std::vector{0.f}) << NameOf(portion);
        for (const char* hazard : {"spikes", "blade", "mine"})
            for (const float height : HeightsOf(portion, hazard))
                EXPECT_GE(height, 6) << NameOf(portion) << "'s " << hazard;
    }
}

TEST_F(StackingTest, AWallBetweenTheShieldAndTheFingerHoldsTheShieldBackButALedgeDoesNot) {
    const auto wall = [](const char* name, Vec2 at) -> Collider2D& {
        Object& root = Object::Create(name);
        root.SetLayer(LayersInt::WALL);
        root.transform.SetPosition2D(at);
        return root.Add<BoxCollider2D>(Vec2(1, 4));
    };
    wall("Wall", {3, 0});
    wall("Ledge", {-3, 0}).SetOneWay(Vec2(1, 0));
    Object& shield = Object::Create("Shield");
    auto& body = shield.Add<Rigidbody2D>(BodyType::Kinematic);
    shield.Add<CircleCollider2D>(0.5f);
    auto& marker = Object::Create("Marker").Add<DragMarker>();
    RunFrames();

    // The circle of radius 0.5 first touches the wall's face, at x 2.5, after 2 units.
    marker.transform.SetPosition2D({6, 0});
    EXPECT_THAT(marker.VelocityFor(body) * FrameSeconds, IsNear(Vec2(2.1f, 0), 0.02f));
    EXPECT_THAT(marker.transform.Position2D(), IsNear(Vec2(2.1f, 0), 0.02f));
    marker.transform.SetPosition2D({-6, 1});
    EXPECT_THAT(marker.VelocityFor(body) * FrameSeconds, IsNear(Vec2(-6, 1), 0.001f));
}

TEST_F(StackingTest, ASnakeFollowsRoundACornerAndLosesItsTailFirst) {
    Snake snake;
    Object& first = Object::Create("First");
    Object& second = Object::Create("Second");
    for (Object* follower : {&first, &second, &first}) snake.Add(*follower);
    ASSERT_EQ(snake.Length(), 2);

    snake.Follow({-5, 0});
    snake.Follow({0, 0});
    for (int step = 0; step < 60; ++step) snake.Follow({0, 1});
    EXPECT_THAT(first.transform.Position2D(), IsNear(Vec2(0, 0.5f), 0.01f));
    EXPECT_THAT(second.transform.Position2D(), IsNear(Vec2(-0.5f, 0), 0.01f));

    snake.Restart({3, 3});
    snake.Follow({3, 3});
    EXPECT_THAT(second.transform.Position2D(), IsNear(Vec2(3, 3), 0.01f));
    snake.DropLast();
    EXPECT_TRUE(first.ActiveSelf());
    EXPECT_FALSE(second.ActiveSelf());
}

}  // namespace
}  // namespace Testing
