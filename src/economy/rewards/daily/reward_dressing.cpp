/*
 * Supplies the sparkle bursts and the coin counter that reward screens share. Both kinds of burst
 * use the same settings: AddBurst hands the caller one that waits for Play, while PlayBurst takes
 * one from a named pool, where it starts on being enabled. The pool is made at the first request
 * and found by its name after that.
 */
#include "economy/rewards/daily/reward_dressing.h"

#include "economy/currency/currency_counters.h"
#include "engine/ui/ui.h"
#include "framework/pooling/scene_object_pool.h"
#include "frontend/screens/hud/hud_layout.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo::RewardDressing {

namespace {

constexpr const char* PooledBurstName = "RewardBurst";
constexpr float BurstEmitSeconds = 0.1f;
constexpr float BurstLongestLife = 1;
/// A burst is over once its last sparkle has lived out.
constexpr float BurstSeconds = BurstEmitSeconds + BurstLongestLife;

ParticleSettings BurstSettings(bool playOnEnable) {
    ParticleSettings burst = Kit::SparkleBurst({.radius = 70, .lifetime = {0.6f, BurstLongestLife}});
    burst.duration = BurstEmitSeconds;
    burst.playOnEnable = playOnEnable;
    return burst;
}

/// The bursts that a screen sets off once and forgets: each plays as it is taken, and goes back by itself.
Framework::SceneObjectPool& PooledBursts() {
    using Framework::SceneObjectPool;
    if (SceneObjectPool* pool = SceneObjectPool::GetPoolOfTemplate(PooledBurstName)) return *pool;
    return SceneObjectPool::CreatePool({PooledBurstName, [](Object& root) {
                                            RectOf(root).SetPlace(Place::Center());
                                            root.Add<UiParticles>(BurstSettings(true));
                                            // The delay is 1.1 seconds, 0.1 of emission plus the
                                            // longest life of 1; a shorter one would cut off the
                                            // last sparkles.
                                            root.Add<Framework::PushToPoolAfterDelay>().despawnAfter = BurstSeconds;
                                        }});
}

}  // namespace

UiParticles& AddBurst(Object& parent) {
    return *Kit::Add<UiParticles>(parent, "Burst", {}, BurstSettings(false));
}

void PlayBurst(Object& parent) {
    Object& burst = PooledBursts().Pop(parent.transform.Position(), parent.transform.Rotation(), &parent);
    // Set again after each pop, because the burst now hangs under another parent and has to centre
    // on that one.
    RectOf(burst).SetPlace(Place::Center());
}

void AddCoinCounter(Object& safeArea) {
    // The ground and the counter share this place, so they stay aligned when it changes.
    const Place place = Place::TopRight(-HudLayout::Margin - 140, HudLayout::TopRowY).Size(280, 88);
    Kit::Panel(safeArea, "CoinsGround", {}, Palette::SoftInk, Box::Round).Placed(place);
    CoinCurrencyCounter::Build(AddUi(safeArea, "Coins", place));
}

}  // namespace Gonflo::RewardDressing
