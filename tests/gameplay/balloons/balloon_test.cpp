/*
 * Exercises single balloons from pool to pop: how size maps to value and number, how a balloon
 * pays into locks, merges, changes colour, is cashed in or destroyed, and what state survives its
 * return to the pool. A typical test starts a level with Play, puts balloons in by Place, Press or
 * Blow, lets simulated time pass, then reads totals from the manager, the game or the balloon.
 * Settings and pools are reached through shared singletons, so a setting must be changed before
 * the balloon that should feel it is spawned. The last fixture needs no level and checks the queue
 * of coming colours on its own.
 */
#include "economy/currency/currency_manager.h"
#include "engine/render/flat/sprite_renderer.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/text/world_text.h"
#include "gameplay/balloons/balloon_color_queue.h"
#include "gameplay/balloons/balloon_destroyer.h"
#include "gameplay/balloons/balloon_fixture.h"
#include "gameplay/balloons/balloon_rules.h"
#include "gameplay/balloons/effects/splat.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/global_variables.h"

using namespace Engine;
using namespace Gonflo;
using namespace Testing;

namespace {

class BalloonTest : public BalloonFixture {
protected:
    /// A special lock just above the middle of the room.
    static RopeBase& AddSpecialLock(ERopeType kind, int value, int decreaseSpeed) {
        // Kind, main flag and speed are set before Init, so whatever Init reads of them is already
        // in place.
        RopeBase& lock = AddBox({0, 1.5f}, {6, 1}, LayersInt::ROPE_BAR).object.Add<RopeBase>();
        lock.eRopeType = kind;
        lock.isMainRope = false;
        lock.decreaseSpeed = decreaseSpeed;
        lock.Init(value);
        return lock;
    }
    // A gravity scale of 1 is what makes a balloon rise to the lock here. One from the pool starts
    // at 0 and stays where it was put.
    static Balloon& PlaceRising(Vec2 point, float scale, int value) {
        Balloon& balloon = Place(point, scale, value);
        balloon.body->SetGravityScale(1);
        return balloon;
    }
    static Color ColorOf(const Balloon& balloon) { return balloon.renderers.front()->MaterialColor(); }
};

TEST_F(BalloonTest, AnOutlineThatIsNotThereGivesTheFirst) {
    Play();
    const auto outlineFor = [](int type) {
        ABTestHandlerSO::Instance().ballSelect.selectOutlineType = type;
        Balloon& balloon = Place({}, 1, 1);
        balloon.DeselectMaterial();
        balloon.SelectMaterial();
        return balloon.renderers.front()->SharedMaterial()->GetColor(Property::OutlineColor);
    };
    // Types 0 and 1 must look different first, or the comparison below would pass even if the type
    // were ignored. The values -1 and 99 then miss the list on either side.
    EXPECT_NE(outlineFor(1), outlineFor(0));
    for (const int odd : {-1, 99}) EXPECT_EQ(outlineFor(odd), outlineFor(0)) << odd;
}

TEST_F(BalloonTest, ValueAndScaleFollowTheArea) {
    // The expected values fit pi * scale² / 2 with the fraction dropped: 2 gives 6.28, so 6, and
    // 6.9 gives 74.8, so 74. Scale 0 still yields 1, and 1e30, whose square overflows a float,
    // falls back to 1 as well.
    for (const auto& [scale, value] : {std::pair{0.f, 1}, {1.f, 1}, {1.13f, 2}, {2.f, 6}, {6.9f, 74}, {1e30f, 1}})
        EXPECT_EQ(Balloon::GetBalloonValue(scale), value) << scale;
    // The inverse direction: 74 leads back to sqrt(2 * 74 / pi), about 6.864, the smallest scale
    // worth 74.
    EXPECT_NEAR(Balloon::GetBalloonScale(74), 6.864f, 0.001f);
}

// The number takes a larger share of a small balloon than of a big one, and nothing swells it past that share, however
// small it is to read on the smallest balloon.
TEST_F(BalloonTest, TheNumbersShareGoesByTheBalloonsSize) {
    Play();
    // The three points lie on one line: 3.75 is halfway between 0.5 and 7, and its share 1.75 is
    // halfway between 2.5 and 1.
    for (const auto& [scale, share] : {std::pair{0.5f, 2.5f}, {3.75f, 1.75f}, {7.f, 1.f}}) {
        const Balloon& balloon = Place({0, 0}, scale, 9);
        RunFrames(2);
        // Dividing by the scale of the balloon's side of the hierarchy leaves the number's size
        // relative to the skin, independent of how large the balloon is in the world.
        const float onTheSkin =
            balloon.text->transform.WorldScale().y / balloon.textParent->Parent()->transform.WorldScale().y;
        EXPECT_NEAR(onTheSkin, share, 1e-4f) << scale;
    }
}

TEST_F(BalloonTest, PaymentSpreadsDownAStackOncePerBalloon) {
    Play();
    for (int value : {3, 5, 7}) {
        // Freezing x keeps the balloons in one column, so the lower ones can reach the lock only
        // through those above. The two seconds let each settle before the next one arrives.
        PlaceRising({3, -3}, 2, value).body->SetConstraints({.freezeX = true});
        RunSeconds(2);
    }
    // Worth 100 but without gravity and away from the column, so it must add nothing: 3 + 5 + 7 =
    // 15.
    Place({-3, -3}, 2, 100);
    RunSeconds(1);
    EXPECT_EQ(Paid(), 15);
}

TEST_F(BalloonTest, DrainsIntoSpecialLocksUntilItIsGone) {
    Play();
    // A chest's chain of steps keeps its first slice, while a bar takes a fresh one each time.
    for (const auto& [kind, paid] : {std::pair{ERopeType::CHEST, 12}, {ERopeType::BAR, 10}}) {
        // At 4 a step, a balloon worth 10 pays the chest 4 + 4 + 4 = 12, because the slice is not
        // cut to what is left, and the bar 4 + 4 + 2 = 10.
        RopeBase& lock = AddSpecialLock(kind, 100, 4);
        // A handle goes null when the balloon's life ends. A plain pointer would not, since the
        // pool keeps the object.
        const BalloonHandle balloon = &PlaceRising({0, -0.5f}, 2.5f, 10);
        RunUntil([&] { return !balloon; });
        EXPECT_EQ(100 - lock.value, paid);
        EXPECT_EQ(Manager().BallsCount(), 0);
        // The next round puts its lock in the same spot, so this one has to be out of the way.
        lock.object.SetActive(false);
    }
}

TEST_F(BalloonTest, PopsOncePerLife) {
    Play(R"({"GameConfig": {"add_juiciness": true}})");
    Balloon& balloon = *Press({0, -2}, 0.5f);
    // Both ways of popping are called on a balloon that is already dying. The explosion counter
    // must stay at 1, whichever of them comes second.
    balloon.Explode(true);
    balloon.Explode(true);
    balloon.ExploidCorrectly();
    EXPECT_EQ(MovesUsed(), 3);
    EXPECT_EQ(Game().numberOfExplodeBalloons, 1);
    EXPECT_TRUE(balloon.object.ActiveSelf()) << "its death is still playing";

    Pools().DespawnAll();
    // The pool has to hand back the very same object. With another one, the check below would
    // watch a balloon that never died.
    ASSERT_EQ(&Place({0, 0}, 2, 6), &balloon);
    RunSeconds(1);
    EXPECT_TRUE(balloon.object.ActiveSelf()) << "the old death must not take the new life";
}

TEST_F(BalloonTest, ComesOutOfThePoolClean) {
    Play();
    Balloon& used = Blow({0, -2}, 0.5f);
    // Every piece of state that the checks below read back is dirtied first, so a field that the
    // reset forgets shows up on the next spawn.
    used.IsSteelBalloon = used.oldBall = true;
    used.ChangeAllColliderLayers(LayersInt::HOLE_BALLOON);
    used.DisableText();
    const BalloonHandle oldLife = &used;
    used.Explode(false);

    Balloon& fresh = Pools().SpawnBalloon({}, 1);
    ASSERT_EQ(&fresh, &used);
    // Same address, new life: a handle taken before the pop must not resolve to the balloon that
    // now occupies the object.
    EXPECT_EQ(oldLife.Get(), nullptr);
    EXPECT_FALSE(fresh.IsSteelBalloon || fresh.oldBall || fresh.GetFinalMat() || fresh.CurrentRope());
    EXPECT_EQ(fresh.object.Layer(), LayersInt::BALLOON);
    EXPECT_EQ(fresh.body->GravityScale(), 0);
}

TEST_F(BalloonTest, ResizingKeepsItsValue) {
    Play();
    Balloon& big = Place({-2, 2}, 4, 25);
    Balloon& speck = Place({3, 3}, 0.4f, 1);
    Balloon& held = *Press({1, -3}, 0.6f);
    // Half of 4 is 2, with the value kept at 25 although a balloon of scale 2 would normally be
    // worth 6. The speck is too small to shrink and stays at 0.4, and the one still being blown up
    // just has to keep a finite scale.
    for (Balloon* balloon : {&big, &speck, &held}) balloon->ScaleDown(0.5f);
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(big.Scale(), 2);
    EXPECT_EQ(big.balloonValue, 25);
    EXPECT_FLOAT_EQ(speck.Scale(), 0.4f);
    EXPECT_TRUE(std::isfinite(held.Scale()));

    // Works as a lower bound, not a target: the big one stays at 2, while the speck grows from 0.4
    // to 0.8. Its endRadius must follow, or the stored size and the visible one would disagree.
    for (Balloon* balloon : {&big, &speck}) balloon->TweenMinimumSize(0.1f);
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(big.Scale(), 2);
    EXPECT_FLOAT_EQ(speck.Scale(), 0.8f);
    EXPECT_FLOAT_EQ(speck.endRadius, 0.8f);
}

TEST_F(BalloonTest, ACloneIsItsOwnBalloonAndHasNoPool) {
    Play();
    Balloon& original = Blow({0, -3}, 1);
    const Ref<Balloon> clone = original.Clone();
    clone->transform.Translate({3, 0, 0});
    RunSeconds(3);
    // The original and the clone each pay their own value, and paying the main lock does not use
    // them up, so the clone is still there to be popped.
    EXPECT_EQ(Paid(), 2 * original.balloonValue);
    clone->Explode(false);
    // With no pool to return to, the popped clone is destroyed, and the Ref reads null once frames
    // have run.
    RunFrames();
    EXPECT_EQ(clone.Get(), nullptr);
}

TEST_F(BalloonTest, OnlyBalloonsOfOneColourMerge) {
    Play();
    Game().currentGameLevel->object.Add<BalloonRules>(BalloonRules::Settings{.merge = true});
    Balloon& other = Place({-2.9f, 0}, 2, 9);
    other.colorID = 3;
    const Color otherColor = ColorOf(other);
    // The middle balloon is 1.95 away from both neighbours, so colour and not distance decides
    // which pair merges.
    Place({-0.95f, 0}, 2, 5).colorID = 1;
    Place({1, 0}, 2, 3).colorID = 1;
    RunFrames(2);
    // Frames with a time scale of 0 fall into the merge on purpose. The distance check further
    // down would catch a balloon flung away, and also a NaN position, since NaN is never less than
    // 5.
    Time::SetScale(0);
    RunFrames(2);
    Time::SetScale(1);
    RunSeconds(2);

    ASSERT_EQ(Manager().BallsCount(), 2);
    const Balloon& merged = *Manager().GetBalloons().back();
    // 5 + 3 = 8, and two balloons of colour 1 become one of colour 2.
    EXPECT_EQ(merged.balloonValue, 8);
    EXPECT_EQ(merged.colorID, 2);
    EXPECT_LT(glm::length(merged.transform.Position2D()), 5);
    EXPECT_EQ(ColorOf(merged), GlobalVariables::Instance().mergeColorList[2]);
    EXPECT_EQ(ColorOf(other), otherColor);
}

TEST_F(BalloonTest, MergeColoursBlendAcrossEachLevelsEdge) {
    Play();
    // Red rises by 0.1 per entry, so the red value shows the blend directly: 0.175 is three
    // quarters of the way from entry 1 to entry 2, and 0.225 a quarter of the way from entry 2 to
    // entry 3. Scale 10 is held at the last entry.
    GlobalVariables::Instance().mergeColorList = {{0, 0, 0}, {0.1f, 0, 0}, {0.2f, 0, 0}, {0.3f, 0, 0}, {0.4f, 0, 0}};
    Balloon& balloon = Place({}, 1, 1);
    for (const auto& [scale, id, red] :
         {std::tuple{0.5f, 0, 0.f}, {2.f, 1, 0.1f}, {2.55f, 2, 0.175f}, {3.45f, 2, 0.225f}, {10.f, 4, 0.4f}}) {
        balloon.UpdateBallColor(scale);
        EXPECT_EQ(balloon.colorID, id) << scale;
        EXPECT_NEAR(ColorOf(balloon).r, red, 1e-4f) << scale;
    }
}

TEST_F(BalloonTest, CashingInPaysATenthAndRemovesIt) {
    Play();
    const auto balance = [] { return CurrencyManager::Instance()->CoinCurrency().Value(); };
    const int before = balance();
    int started = 0;
    Place({-2, 0}, 2, 9).DOScaleBalloon(0, [&] { ++started; });
    Place({2, 0}, 2, 25).DOScaleBalloon(0.5f, [&] { ++started; });
    // A delay of 0 runs the callback within the call itself, while the second waits out its half
    // second.
    EXPECT_EQ(started, 1);
    RunSeconds(2);
    EXPECT_EQ(started, 2);
    // The tenth is cut per balloon: 9 pays 0 and 25 pays 2. A tenth of their sum, 34, would have
    // paid 3.
    EXPECT_EQ(balance() - before, 2);
    EXPECT_EQ(Manager().BallsCount(), 0);
}

TEST_F(BalloonTest, ADestroyerTakesWhatRisesIntoIt) {
    Play();
    Instantiate("Destroyer", nullptr, [](Object& root) { BalloonDestroyer::Build(root, {9, 1}); });
    PlaceRising({0, -3}, 1, 1);
    RunSeconds(2);
    EXPECT_EQ(Manager().BallsCount(), 0);
    EXPECT_EQ(Paid(), 0);
}

TEST_F(BalloonTest, TheOldestSplatFadesWhenThereAreTooMany) {
    Play();
    std::vector<Object*> splats;
    // The <= spawns one splat more than the limit, which is what pushes the first one out.
    for (std::size_t i = 0; i <= QZPoolManager::MaxSplats; ++i) splats.push_back(&Pools().SpawnSplat({}, 1, {}));
    RunSeconds(5.1f);
    EXPECT_FALSE(splats[0]->ActiveSelf());
    EXPECT_EQ(splats[1]->Require<Splat>().spriteRenderer->color.a, 1);
    Pools().DespawnAll();
    EXPECT_FALSE(splats[1]->ActiveSelf());
}

TEST_F(BalloonTest, ALevelsEndReturnsTheBalloonsOfTheLookInUseAndNothingElse) {
    Play();
    Balloon& plain = Pools().SpawnBalloon(Vec3(-2, 0, 0), 1);
    // The look decides which pool serves the next spawn, and DespawnAll empties the pool of the
    // look in use at that moment. The plain balloon therefore stays out once the look has changed.
    ABTestHandlerSO::Instance().quickWinsV1.BalloonTypes = 1;
    Balloon& pearl = Pools().SpawnBalloon(Vec3(2, 0, 0), 1);
    const PooledTemplate<PooledComponent> stray{
        "Stray", [](Object& root) -> PooledComponent& { return root.Add<PooledComponent>(); }};
    const PooledComponent& other = Pools().Spawn(stray, Vec3(0, 3, 0));
    ASSERT_NE(plain.Pool(), pearl.Pool());

    Pools().DespawnAll();
    EXPECT_FALSE(pearl.object.ActiveSelf());
    EXPECT_TRUE(plain.object.ActiveSelf());
    EXPECT_TRUE(other.object.ActiveSelf());
}

using BalloonColorQueueTest = WorldTest;

TEST_F(BalloonColorQueueTest, KeepsThreeComingColoursOfTheSkinAndHandsOutTheFirst) {
    BalloonColorQueue queue;
    const Tracked listener;
    int refills = 0;
    queue.OnUpdated.Subscribe(listener, [&refills] { ++refills; });
    // Two colours for a queue of three, so repeats must be allowed.
    const std::vector<MaterialPtr> skin{Material::Unlit("Red", Color::Hex(0xff0000)),
                                        Material::Unlit("Blue", Color::Hex(0x0000ff))};
    queue.Set(skin);
    for (int release = 0; release < 20; ++release) {
        ASSERT_EQ(queue.Materials().size(), BalloonColorQueue::Size);
        for (const MaterialPtr& coming : queue.Materials()) EXPECT_TRUE(std::ranges::count(skin, coming));
        // A copy, because NextMaterial drops the front and moves the rest up. The old second and
        // third must then be the new first and second.
        const std::vector<MaterialPtr> before = queue.Materials();
        EXPECT_EQ(queue.NextMaterial(), before[0]);
        EXPECT_TRUE(std::equal(before.begin() + 1, before.end(), queue.Materials().begin()));
    }
    // One update from Set and one from each of the 20 releases.
    EXPECT_EQ(refills, 21);

    EXPECT_THROW(queue.Set({}), std::out_of_range);
}

}  // namespace
