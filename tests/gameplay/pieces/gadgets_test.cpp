/*
 * Plays short scenes with gates, spikes, lasers, nests, bombs and tutorial tips, and checks the
 * balloons, moves, pieces and messages that result. Each scene is JSON put into a room, after
 * which a balloon is either floated with a chosen value or grown under a held finger. The
 * difference matters, because several pieces treat a held balloon unlike a free one. Results are
 * read from the balloon and move managers that the whole scene shares, so counts are compared with
 * values taken after the room has started.
 */
#include <numeric>

#include "engine/input/input.h"
#include "engine/storage/prefs.h"
#include "engine/ui/ui.h"
#include "framework/tweens/mb_transform_tweens.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/flow/moves/canvas_move.h"
#include "gameplay/locks/rope_base.h"
#include "gameplay/pieces/delayed_enable.h"
#include "gameplay/pieces/elements_spawner.h"
#include "gameplay/pieces/shooter.h"
#include "gameplay/pieces/spikes_toggle.h"
#include "gameplay/rooms/room_loader.h"
#include "gameplay/tutorials/in_game_tutorial_popup.h"
#include "piece_test.h"

using namespace Engine;
using namespace Gonflo;
using testing::UnorderedElementsAreArray;

namespace {

class Gadgets : public Testing::PieceTest {
protected:
    // Takes the pieces as comma-separated JSON objects without the enclosing brackets. The lock of
    // 500 is far above the 10 that a balloon is worth in the passage tests, so it does not open
    // under them.
    void PlayWith(std::string_view pieces) { Play(fmt::format(R"({{"lock": 500, "pieces": [{}]}})", pieces)); }

    // The order is that of the manager's list, so callers compare the values without regard to
    // order, or use their sum or number.
    static std::vector<int> Values() {
        std::vector<int> values;
        for (const Balloon* balloon : BalloonManager::Instance()->GetBalloons())
            values.push_back(balloon->balloonValue);
        return values;
    }
    static int MovesLeft() { return CanvasMove::Instance()->NumberOfMove(); }
};

// A piece in the way of a balloon worth 10, and the values of the balloons left afterwards, in any
// order. An empty list means that nothing gets through.
struct Passage {
    const char* piece;
    std::vector<int> survivors;
};

class RisingThrough : public Gadgets, public testing::WithParamInterface<Passage> {};

TEST_P(RisingThrough, LeavesTheseBalloonsAtNoCost) {
    PlayWith(GetParam().piece);
    const int moves = MovesLeft();
    // Starts straight below the middle of the room. The cases that move a piece to 0.4 or 0.5
    // therefore test a balloon that passes off its centre.
    Float({0, -3.5f}, 2, 10);
    RunSeconds(4);
    EXPECT_THAT(Values(), UnorderedElementsAreArray(GetParam().survivors));
    EXPECT_EQ(MovesLeft(), moves);
}

// A split into 4 rounds 10 / 4 up to 3 and leaves the rest to the last piece: 3, 3, 3, 1. A split
// by 4 gives 4, 4, 2. The peg stands between the laser and the balloon's path, so the balloon
// survives. At the same offset of 0.4 the whirlpool takes the balloon and the pit does not; the
// pit needs it over its centre.
INSTANTIATE_TEST_SUITE_P(
    Pieces, RisingThrough,
    testing::Values(Passage{R"({"kind": "addGate", "value": 5})", {15}},
                    Passage{R"({"kind": "multiplyGate", "value": 3})", {10, 10, 10}},
                    Passage{R"({"kind": "splitGate", "into": 4})", {3, 3, 3, 1}},
                    Passage{R"({"kind": "splitGate", "each": 4})", {4, 4, 2}},
                    Passage{R"({"kind": "cactus", "at": [0.5, 0]})", {10}},
                    Passage{R"({"kind": "cactus", "popsAll": true})", {}},
                    Passage{R"({"kind": "urchin", "in": 0.1, "popsAll": true})", {}},
                    Passage{R"({"kind": "laser", "at": [-3, 0]})", {}},
                    Passage{R"({"kind": "laser", "at": [-3.5, 0]}, {"kind": "peg", "at": [-2, 0]})", {10}},
                    Passage{R"({"kind": "whirlpool", "at": [0.4, 0], "radius": 1.2})", {}},
                    Passage{R"({"kind": "pit", "at": [0.4, 0], "radius": 1.2})", {10}},
                    Passage{R"({"kind": "pit"})", {}}));

TEST_F(Gadgets, AGateMakesNoMoreBalloonsThanThePlayHolds) {
    // A split keeps the balloon's worth in fewer, larger pieces; a multiplication stops at the bound.
    PlayWith(
        R"({"kind": "splitGate", "each": 1, "at": [0, -1]}, {"kind": "multiplyGate", "value": 1000000, "at": [0, 4]})");
    // Split into ones, this would be 1000 balloons. The first check comes after the split and the
    // second after the upper gate has multiplied the pieces.
    Float({0, -3.5f}, 2, 1000);
    RunSeconds(1);
    const std::vector<int> pieces = Values();
    EXPECT_LE(int(pieces.size()), BalloonManager::MostInPlay);
    EXPECT_GT(int(pieces.size()), BalloonManager::MostInPlay / 2);
    // No worth may be lost when the split makes fewer pieces than asked: the values still add up
    // to 1000.
    EXPECT_EQ(std::accumulate(pieces.begin(), pieces.end(), 0), 1000);
    RunSeconds(3);
    // Exactly at the bound, so the multiplication fills the space that was left and then stops.
    EXPECT_EQ(int(Values().size()), BalloonManager::MostInPlay);
}

TEST_F(Gadgets, TheCopiesOfABalloonThatHasPaidHavePaidWithIt) {
    // A balloon can pay before it reaches a gate, as one that touches a balloon at the rope does on its way up. Its
    // copies are the same balloon as it was, paid: the lock counts that payment once.
    PlayWith(R"({"kind": "multiplyGate", "value": 3, "width": 9})");
    const int lock = Room().FirstLock()->value;
    Balloon& balloon = Float({0, -3.5f}, 2, 10);
    // The balloon is passed to itself, which makes it pay its 10 without another balloon at the
    // rope.
    balloon.TouchTheRope(balloon);
    EXPECT_EQ(Room().FirstLock()->value, lock - 10);
    RunSeconds(4);
    EXPECT_THAT(Values(), UnorderedElementsAreArray({10, 10, 10}));
    // Had the three copies paid again, the lock would have lost up to 30 more.
    EXPECT_EQ(Room().FirstLock()->value, lock - 10);
}

TEST_F(Gadgets, ABalloonGrownInAGateChangesWhenItIsLetGo) {
    PlayWith(R"({"kind": "multiplyGate", "value": 2})");
    Press({0, 0});
    RunSeconds(0.5f);
    // Still one balloon while the finger is down, although it sits in the gate.
    EXPECT_EQ(Values().size(), 1u);
    Input::LiftFinger();
    RunSeconds(2);
    EXPECT_EQ(Values().size(), 2u);
}

TEST_F(Gadgets, ADartPopsTheHeldBalloonAndABombPaysRichly) {
    PlayWith(R"({"kind": "cannon", "at": [-3.9, -3], "angle": -90, "every": 1}, {"kind": "bomb", "at": [0, 3]})");
    const int moves = MovesLeft();
    Press({0, -3});
    // Waits for the dart to cost moves, and lifts the finger only afterwards, so the balloon is
    // hit while it is held.
    RunUntil([&] { return MovesLeft() < moves; }, 3);
    Input::LiftFinger();
    EXPECT_EQ(MovesLeft(), moves - 3);

    // A balloon worth just 1 sets the bomb off, so the many balloons counted below come from the
    // bomb.
    Float({0, 0}, 3, 1);
    RunSeconds(4);
    EXPECT_GT(Values().size(), 5u);
}

TEST_F(Gadgets, AnUrchinThatPopsARisingBalloonLeavesTheHeldOneAlone) {
    // The long "out" of 9 against 0.1 for "in" keeps the spikes extended for the rest of this
    // short test.
    PlayWith(R"({"kind": "urchin", "at": [3, 0], "in": 0.1, "out": 9, "popsAll": true})");
    const int moves = MovesLeft();
    Press({-2, -3});
    Float({3, -2}, 1, 1);
    RunSeconds(1.2f);
    EXPECT_EQ(Values().size(), 1u);
    // One balloon is left, and this shows it is the held one and not the one floated at the
    // urchin.
    EXPECT_TRUE(BalloonManager::Instance()->IsBalloonInflating());
    EXPECT_EQ(MovesLeft(), moves);
    // The spikes stand out in full while the urchin can pop.
    const Transform& spikes = Piece<SpikesToggle>().object.GetInChildren<MBTweenScale>()->transform;
    EXPECT_NEAR(spikes.LocalScale().x, 1.2f, 0.01f);
}

TEST_F(Gadgets, NestsAndLatePiecesKeepTheirCounts) {
    PlayWith(R"({"kind": "nest", "at": [3, -5], "piece": {"kind": "mine"}, "by": "balloons", "after": 2, "count": 2},
                {"kind": "delayed", "at": [3, 3], "seconds": 4, "piece": {"kind": "peg"}})");
    EXPECT_FALSE(Piece<DelayedEnable>().object.ActiveSelf());
    std::vector<std::size_t> counts;
    // Seven rounds of 0.8 seconds make 5.6, which also outlasts the 4 seconds of the delayed peg.
    for (int release = 0; release < 7; ++release) {
        Press({-3, -3});
        RunSeconds(0.2f);
        Input::LiftFinger();
        RunSeconds(0.6f);
        counts.push_back(Room().object.GetAllInChildren<Enemy>().size());
    }
    // One mine comes for every two balloons, seen from the third and the fifth round on. The last
    // two rounds would show a third mine if the count of 2 were not kept.
    EXPECT_THAT(counts, testing::ElementsAre(0, 0, 1, 1, 2, 2, 2));
    EXPECT_TRUE(Piece<DelayedEnable>().object.ActiveSelf());
}

TEST_F(Gadgets, NestsWithoutACountStopWhileTheirRoomIsFull) {
    // Each nest that the first brings in brings in pegs of its own, which would soon be thousands.
    PlayWith(R"({"kind": "nest", "at": [3, -5], "every": 0.1, "piece": {"kind": "nest", "every": 0.1,
                 "piece": {"kind": "peg", "radius": 0.2}}})");
    RunSeconds(5);
    // Counts the direct children of the room, whatever their kind, and accepts one short of the
    // bound.
    const std::size_t held = Room().object.Children().size();
    EXPECT_LE(held, RoomLoader::MostPieces);
    EXPECT_GE(held, RoomLoader::MostPieces - 1) << "they brought in what the room holds";
}

TEST_F(Gadgets, AnEnemyThatGrowsIntoViewSetsOffInsideTheRoom) {
    PlayWith(R"({"kind": "nest", "at": [-2, -1], "piece": {"kind": "enemy"}, "after": 2, "count": 1},
                {"kind": "nest", "at": [2, -4], "piece": {"kind": "pulser"}, "after": 2, "count": 1},
                {"kind": "delayed", "at": [2, 1], "piece": {"kind": "enemy"}})");
    RunSeconds(9);
    const std::vector<Enemy*> enemies = Room().object.GetAllInChildren<Enemy>();
    ASSERT_EQ(enemies.size(), 3u);
    for (const Enemy* enemy : enemies) {
        EXPECT_TRUE(enemy->active);
        // Nearly full size, so the growth has finished and was not cut short when the enemy set
        // off.
        EXPECT_GT(enemy->transform.WorldScale().x, 0.99f);
        EXPECT_TRUE(Rect::Around({}, {9, 13}).Contains(enemy->transform.Position2D())) << enemy->object.Path();
    }
}

TEST_F(Gadgets, AnEnemyHatchedJustBeforeItsNestAndRoomCloseStillSetsOff) {
    PlayWith(R"({"kind": "nest", "at": [-2, -1], "piece": {"kind": "enemy"}, "after": 2, "count": 1})");
    // As in an upper room, where only the nest sets its enemies off.
    Room().startEnemiesAtStart = false;
    // Stops in the first frame that has an enemy, while it is not yet active. Room and nest are
    // then closed inside that gap, and the start must still happen.
    RunUntil([] { return !Room().object.GetAllInChildren<Enemy>().empty(); });
    const Enemy& enemy = Piece<Enemy>();
    ASSERT_FALSE(enemy.active);
    Room().DeActivateLevel();
    Piece<ElementsSpawner>().SetEnabled(false);
    RunSeconds(0.35f);
    EXPECT_TRUE(enemy.active);
}

TEST_F(Gadgets, TheHammerTipLastsUntilTheHammerIsUsed) {
    Play(R"({"lock": 50, "pieces": [{"kind": "tip", "text": "Smash!", "until": "hammer"}]})",
         R"({"ABTestList": {"NEW_TUTORIALS": true}})");
    // Growing and releasing a balloon must not end this tip; only the hammer button tapped below
    // does.
    Press({0, 0});
    RunSeconds(0.5f);
    Input::LiftFinger();
    RunSeconds(3);
    EXPECT_TRUE(Shows("Smash!"));
    Tap("SkipLock");
    RunUntil([this] { return !Shows("Smash!"); });
    EXPECT_EQ(Prefs::GetInt("HAMMER_RV_TUTOR_SHOWN"), 1);
}

TEST_F(Gadgets, ABoostersLessonShowsOnlyWhileItsButtonCanEndIt) {
    Play(R"({"lock": 500, "pieces": [{"kind": "boosterTip", "booster": "SHRINK"}]})",
         R"({"ABTestList": {"NEW_TUTORIALS": true}})");
    // A free balloon is present from the start, so the lesson is held back by the finger alone.
    Float({-2, 0}, 1, 1);
    Press({2, -3});
    RunSeconds(2);
    EXPECT_FALSE(Shows("Shrink!")) << "over a held balloon";
    Input::LiftFinger();
    RunUntil([this] { return Shows("Shrink!"); });

    // Popping a balloon takes the lesson away and a new one brings it back, so showing it once
    // does not use it up.
    BalloonManager::Instance()->GetBalloons().front()->Explode(false);
    RunUntil([this] { return !Shows("Shrink!"); });
    Float({-2, 0}, 1, 1);
    RunUntil([this] { return Shows("Shrink!"); });
    Tap("Shrink");
    RunSeconds(4);
    EXPECT_FALSE(Shows("Shrink!"));
    EXPECT_EQ(Prefs::GetInt("ZendralBoosterCountSHRINK"), 2);
}

TEST_F(Gadgets, ATipStaysUntilItsLessonIsLearnt) {
    PlayWith(R"({"kind": "tip", "text": "Bigger!", "value": 10})");
    // The first press is too short to reach the value of 10, so the tip is still there when the
    // second round checks it. The second press lasts long enough.
    for (float seconds : {0.3f, 1.5f}) {
        RunSeconds(1);
        EXPECT_TRUE(Shows("Bigger!"));
        Press({0, -2});
        RunSeconds(seconds);
        Input::LiftFinger();
    }
    RunFrames(2);
    EXPECT_FALSE(Shows("Bigger!"));
}

// A balloon that grows under the tip sends it elsewhere in the room, where it can still be read in full.
TEST_F(Gadgets, ATipMakesWayForTheBalloonUnderIt) {
    PlayWith(R"({"kind": "tip", "text": "Shake them!", "until": "crates"})");
    RunSeconds(1);
    Object& bubble = *FindInScene<InGameTutorialPopup>()->object.Find("Bubble");
    // A reference, so the later checks read the current alpha and not the one from this moment.
    const float& alpha = bubble.Require<CanvasGroup>().alpha;
    EXPECT_EQ(alpha, 1);

    // Taken before the press, in screen coordinates, because the bubble moves away from this very
    // point.
    const Vec2 finger = RectOf(bubble).ScreenRect().Center();
    Input::PressFinger(finger);
    RunSeconds(1);
    EXPECT_FALSE(RectOf(bubble).ScreenRect().Contains(finger));
    EXPECT_EQ(alpha, 1);
    Input::LiftFinger();
    RunSeconds(3);
    // The tip stays fully visible after the finger is lifted too, since no crate has been shaken.
    EXPECT_EQ(alpha, 1);
    EXPECT_TRUE(Shows("Shake them!"));
}

}  // namespace
