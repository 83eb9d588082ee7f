/*
 * Checks pools that keep returned instances and hand them out again. It covers a typed template
 * pool, a pool of scene objects with its own notifications, components that return their object by
 * themselves, and a plain pool of values. Tests tell reuse from creation by comparing addresses,
 * counts or contents, and read the active flag to see whether an instance is in play.
 */
#include "engine/render/particles/particle_system.h"
#include "framework/components/qz_particle_system.h"
#include "framework/pooling/pooled_template.h"
#include "framework/pooling/scene_object_pool.h"
#include "framework_test.h"

using namespace Engine;
using namespace testing;
using Framework::PushToPoolAfterDelay;
using Framework::SceneObjectPool;
using Gonflo::PooledTemplate;

namespace {

// Writes its own life as text, a plus for each spawn and a minus for each despawn, so a missing or
// doubled callback shows up in the string.
struct Splat : Gonflo::PooledComponent {
    static Splat& Build(Object& root) { return root.Add<Splat>(); }
    void OnSpawned() override { history += '+'; }
    void OnDespawned() override { history += '-'; }

    std::string history;
};

class PoolingTest : public Testing::FrameworkTest {
protected:
    PooledTemplate<Splat> splats{"Splat", Splat::Build};
};

TEST_F(PoolingTest, CopiesComeBackLastInFirstOutAndOnlyOnce) {
    splats.prefill.prepoolTotal = 2;
    Splat& first = splats.GetPooledInstance(Vec3(1, 2, 3));
    Splat& second = splats.GetPooledInstance();
    EXPECT_EQ(first.transform.Position(), Vec3(1, 2, 3));
    second.ReturnToPool();
    first.ReturnToPool();
    first.ReturnToPool();
    // Filling the pool spawns and despawns each copy once, which gives the first pair. The second
    // pair is the use above, and the repeated return adds nothing.
    EXPECT_EQ(first.history, "+-+-");
    EXPECT_FALSE(first.object.ActiveSelf());

    // The copies survive the scene change. first was returned last, so it comes out first, and the
    // count of 2 shows that nothing new was built.
    LoadScene();
    EXPECT_EQ(&splats.GetPooledInstance(), &first);
    EXPECT_EQ(&splats.GetPooledInstance(), &second);
    EXPECT_THAT(splats.GetAllObjects(), SizeIs(2));
}

TEST_F(PoolingTest, DestroyedCopiesAreNeverHandedOut) {
    Splat& idle = splats.GetPooledInstance();
    // This copy is placed under an object of the scene with Keep::Local, so it goes when the scene
    // does. After the load, fresh is the one copy left.
    splats.GetPooledInstance(&Object::Create("Room"), Keep::Local);
    idle.ReturnToPool();
    idle.object.Destroy();
    Splat& fresh = splats.GetPooledInstance();
    EXPECT_NE(&fresh, &idle);

    LoadScene();
    splats.DespawnAll();
    EXPECT_THAT(splats.GetAllObjects(), ElementsAre(&fresh));
    EXPECT_EQ(fresh.history, "+-");
}

TEST_F(PoolingTest, ASpreadFillLeavesCopiesAloneThatWentIntoPlayMeanwhile) {
    // Three of the five copies exist as soon as InitPool returns, and two frames later there is a
    // fourth.
    splats.prefill = {.prepoolTotal = 5, .frameBetweenSpawn = 2, .numOfInstanceWithNoWait = 1};
    splats.InitPool();
    EXPECT_THAT(splats.GetAllObjects(), SizeIs(3));
    RunFrames(2);
    EXPECT_THAT(splats.GetAllObjects(), SizeIs(4));

    splats.DespawnAll();
    // Taken while the fill still has a copy to make. Ten frames later this must be the one active
    // copy, so the fill may not despawn it.
    const Splat& inPlay = splats.GetPooledInstance();
    RunFrames(10);
    for (const Splat* copy : splats.GetAllObjects()) EXPECT_EQ(copy->object.ActiveSelf(), copy == &inPlay);
}

TEST_F(PoolingTest, AnEffectReturnsItselfEachTimeItsParticlesAreGone) {
    using Gonflo::QZParticleSystem;
    const PooledTemplate<QZParticleSystem> puffs{
        "Puff", [](Object& root) -> QZParticleSystem& {
            // The particles live for 0.5 s, so at 0.45 s the effect is still active although its
            // duration of 0.1 s is over. At 0.65 s it is back in the pool. The second pass shows
            // that a reused effect does the same.
            root.Add<ParticleSystem>(ParticleSettings{.duration = 0.1f, .bursts = {{0, 3}}, .lifetime = 0.5f});
            return root.Add<QZParticleSystem>();
        }};
    for (int use = 0; use < 2; ++use) {
        const Object& puff = puffs.GetPooledInstance().object;
        RunSeconds(0.45f);
        EXPECT_TRUE(puff.ActiveSelf());
        RunSeconds(0.2f);
        EXPECT_FALSE(puff.ActiveSelf());
    }
}

TEST_F(PoolingTest, ASceneObjectPoolPlacesItsInstancesAndDisposesOfTheIdleOnes) {
    auto& pool = SceneObjectPool::CreatePool({"Spark", [](Object& root) { root.transform.SetLocalScale(2); }});
    pool.onInstanceCreated.Subscribe(*this, Note("created"));
    pool.onInstancePopped.Subscribe(*this, Note("popped"));
    pool.onInstanceDisposed.Subscribe(*this, Note("disposed"));
    Object& parent = Object::Create("Parent");
    // The parent's scale must not leak into the instance: the position given is a world position,
    // and the local scale stays at the template's 2. The position is compared with a tolerance
    // because it passes through the scaled parent.
    parent.transform.SetLocalScale(5);

    Object& taken = pool.Pop({1, 2, 3}, Euler(0, 0, 0), &parent);
    EXPECT_THAT(taken.transform.Position(), Testing::IsNear(Vec3(1, 2, 3), 1e-5f));
    EXPECT_EQ(taken.transform.LocalScale(), Vec3(2));
    const Engine::Ref<Object> idle = pool.CreateInstance();
    pool.DisposePool();
    RunFrames();
    // Pop on an empty pool creates and then pops, while CreateInstance only creates. The single
    // disposal is the idle instance. The taken one lives on and still knows its pool, though the
    // template name no longer finds it.
    EXPECT_THAT(notes, ElementsAre("created", "popped", "created", "disposed"));
    EXPECT_FALSE(idle);
    EXPECT_EQ(SceneObjectPool::GetPoolOfInstance(taken), &pool);
    EXPECT_FALSE(SceneObjectPool::GetPoolOfTemplate("Spark"));
}

TEST_F(PoolingTest, ADelayedReturnNeedsAPool) {
    auto& pool = SceneObjectPool::CreatePool({"Spark", [](Object& root) { root.Add<PushToPoolAfterDelay>(); }});
    const Object& pooled = pool.Pop();
    // Made outside any pool, so there is nowhere to return it and it has to stay active after the
    // delay.
    const Object& stray = Object::Create("Stray").Add<PushToPoolAfterDelay>().object;
    RunSeconds(1.1f);
    EXPECT_FALSE(pooled.ActiveSelf());
    EXPECT_TRUE(stray.ActiveSelf());
    EXPECT_EQ(&pool.Pop(), &pooled);
}

TEST_F(PoolingTest, APlainPoolGrowsOnlyWhenItIsEmpty) {
    auto pool = Framework::ObjectPool<std::string>::CreatePool();
    auto first = pool.Pop("first"), second = pool.Pop("second");
    pool.Push(std::move(first));
    pool.Push(std::move(second));
    // The argument is used only when the pool is empty. Handles dropped here do not go back by
    // themselves, or the second Pop would get "second" again.
    for (const char* expected : {"second", "first", "new"}) EXPECT_EQ(*pool.Pop("new"), expected);
}

}  // namespace
