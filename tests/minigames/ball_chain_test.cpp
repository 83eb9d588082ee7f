/*
 * Exercises the ball chain on its own, without a world or frames: links are set by hand, the chain
 * is changed or advanced in fixed steps, and distances or group indices are compared. Links are
 * listed from the head, so distances fall along the list, and touching balls are 1 apart.
 */
#include "minigames/chain_loop/ball_chain.h"

#include <gmock/gmock.h>

#include "minigames/chain_loop/balloon_chain_loop.h"

namespace Gonflo {
namespace {

using testing::ElementsAre;
using Links = std::vector<BallChain::Link>;

constexpr float Step = 1.f / 60;

BallChain ChainOf(Links links) {
    BallChain chain;
    chain.length = 20;
    chain.links = std::move(links);
    return chain;
}

std::vector<float> Distances(const BallChain& chain) {
    std::vector<float> distances;
    for (const BallChain::Link& link : chain.links) distances.push_back(link.distance);
    return distances;
}

TEST(BallChain, StartsWithoutAGroup) {
    BallChain chain;
    chain.length = 200;
    Engine::Random random(1);
    chain.Fill(2, random);
    ASSERT_EQ(chain.links.size(), 150u);
    // Brings each ball past the entry, since a group that reaches back to it would not be found.
    for (BallChain::Link& link : chain.links) link.distance = 1;
    EXPECT_THAT(chain.FindGroups(), testing::IsEmpty());
}

TEST(BallChain, AShotPushesTheBallsAheadAsFarAsAGap) {
    const Links links{{12}, {8}, {7}, {6}};
    const struct {
        int hit;
        bool behind;
        int index;
        std::vector<float> distances;
    } cases[] = {
        {2, true, 3, {12, 9, 8, 7, 6}},
        {0, false, 0, {13, 12, 8, 7, 6}},
        // The ball directly ahead is pushed even across the gap.
        {1, false, 1, {13, 9, 8, 7, 6}},
    };
    for (const auto& expected : cases) {
        // Insert changes the chain, so each case starts afresh. In the first, the new ball takes 7
        // and pushes 7 to 8 and 8 to 9, while 12 stays.
        BallChain chain = ChainOf(links);
        EXPECT_EQ(chain.Insert({}, expected.hit, expected.behind), expected.index);
        EXPECT_EQ(Distances(chain), expected.distances);
    }
}

TEST(BallChain, AGroupSpansAGapButNotTheEntry) {
    // The three balls of kind 1 are no group, because the last is still at distance 0.
    EXPECT_THAT(ChainOf({{9, 2}, {8, 0}, {4, 0}, {3, 0}, {2, 1}, {1, 1}, {0, 1}}).FindGroups(), ElementsAre(1, 2, 3));
}

TEST(BallChain, TheHeadWaitsWhileTheTailClosesAGap) {
    BallChain chain = ChainOf({{10}, {6}, {5}});
    int steps = 0;
    while (chain.Advance(Step).catchingUp) ++steps;
    // The tail closes 3 units, from 6 to 9, in about 40 steps, or 4.5 units a second.
    EXPECT_NEAR(steps, 40, 1);
    EXPECT_NEAR(chain.links[0].distance, 10, 0.02f);
    EXPECT_NEAR(chain.links[2].distance, 8, 0.02f);
}

TEST(BallChain, MovesBackNoFurtherThanTheEntry) {
    // The first chain moves back by 1.7. The second would reach 3.8 by that, but stops at 5.
    for (const auto& [from, to] : {std::pair(10.f, 8.3f), std::pair(5.5f, 5.f)}) {
        BallChain chain = ChainOf({{from}, {from - 1}});
        chain.MoveBack(1);
        while (chain.IsMovingBack()) chain.Advance(Step);
        EXPECT_NEAR(chain.links[0].distance, to, 0.08f);
    }
}

}  // namespace
}  // namespace Gonflo
