#include <set>

#include "engine/storage/resources.h"
#include "minigames/stacking/portion_deck.h"
#include "minigames/zig_zag/snake.h"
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
