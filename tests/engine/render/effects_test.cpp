/*
 * Checks particles and trails by their counts, lifetimes and bounds, without looking at a picture.
 */
#include "engine/render/render.h"
#include "support/world_test.h"

using namespace Engine;

namespace {

class EffectsTest : public Testing::WorldTest {};

TEST_F(EffectsTest, EmissionDoesNotDependOnTheFrameRate) {
    for (const int frames : {1, 7, 150}) {
        ParticleEmitter emitter({.loop = true, .rate = 4.5f, .bursts = {{0, 100}, {0.75f, 20}}, .lifetime = 9});
        emitter.Play();
        for (int frame = 0; frame < frames; ++frame) emitter.Advance(2.5f / float(frames));
        // The particles outlive the 2.5 seconds, so the count is all that was emitted: the burst
        // of 100 at 0, 1 and 2 s, the burst of 20 at 0.75 and 1.75 s, and 4.5 * 2.5 = 11.25 from
        // the rate, rounded down.
        EXPECT_EQ(emitter.Particles().size(), 3 * 100 + 2 * 20 + 11) << frames;
    }
}

TEST_F(EffectsTest, AnEffectLivesAsLongAsItsLastChildAndLeavesTheSharedNumbersAlone) {
    // A copy taken before the effect runs. If the effect drew from the shared numbers, the two
    // would differ at the end.
    Random untouched = Random::Shared();
    Object& root = Object::Create("Effect");
    auto& parent = root.Add<ParticleSystem>(ParticleSettings{.duration = 0.1f, .bursts = {{0, 5}}, .lifetime = 0.5f});
    root.AddChild("Child").Add<ParticleSystem>(ParticleSettings{.duration = 0.1f, .bursts = {{0, 5}}, .lifetime = 1});
    RunSeconds(0.7f);
    // Without its children the parent is done after 0.5 s, while the child's particles last for 1
    // s.
    EXPECT_FALSE(parent.IsAlive(false));
    EXPECT_TRUE(parent.IsAlive());
    RunSeconds(0.5f);
    EXPECT_FALSE(parent.IsAlive());
    EXPECT_EQ(Random::Shared().NextBits(), untouched.NextBits());
}

TEST_F(EffectsTest, OnlyParticlesInWorldSpaceStayBehind) {
    for (const bool worldSpace : {false, true}) {
        auto& system =
            Object::Create("Effect").Add<ParticleSystem>(ParticleSettings{.speed = 0, .worldSpace = worldSpace});
        system.transform.SetPosition({2, 0, 1});
        system.Emit(1);
        system.transform.SetPosition({7, 0, 1});
        RunFrames();
        // Speed 0 keeps the particle where it was emitted, so its place shows whether it followed
        // the move from 2 to 7.
        EXPECT_THAT(system.WorldBounds().Center(), Testing::IsNear(Vec3(worldSpace ? 2 : 7, 0, 1), 1e-4f));
    }
}

TEST_F(EffectsTest, ATrailReachesBackAsFarAsItsTimeAndCatchesUp) {
    auto& trail = Object::Create("Trail").Add<TrailRenderer>();
    trail.seconds = 0.5f;
    trail.minVertexDistance = 1;
    trail.style.SetWidth(0);
    for (int frame = 0; frame < 60; ++frame) {
        trail.transform.Translate({0.1f, 0, 0});
        RunFrames();
    }
    // The trail's head is at 60 * 0.1 = 6, and the last half second covers 30 of those steps, or 3
    // units.
    EXPECT_NEAR(trail.WorldBounds().min.x, 3, 0.01f);
    RunSeconds(1);
    EXPECT_NEAR(trail.WorldBounds().Size().x, 0, 0.01f);
}

}  // namespace
