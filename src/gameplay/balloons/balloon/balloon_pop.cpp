/*
 * Holds the ways in which a balloon ends: exploding, splitting, vanishing or being cashed in. The
 * popped flag lets the first of them win, LeavePlay takes the balloon off the manager's list, and
 * ReturnToPool comes last, either at once or after the death clip that Die waits for.
 */
#include "engine/physics/colliders.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/tween/animator.h"
#include "engine/tween/tweens.h"
#include "framework/haptics/haptic_helper.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/balloons/effects/balloon_coins.h"
#include "gameplay/balloons/effects/pop_effects.h"
#include "gameplay/balloons/qz_pool_manager.h"
#include "startup/config/juiciness.h"
#include "theme/palette.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float ShortestDeathSeconds = 0.1f;
constexpr float CashedInScale = 0.1f;
constexpr float CashInSeconds = 0.25f;

}  // namespace

void Balloon::LeavePlay() {
    popped = true;
    isInflating = false;
    colliders2D.clear();
    if (BalloonManager* manager = BalloonManager::Instance()) manager->RemoveBalloon(*this);
}

void Balloon::Explode(bool needExplode) {
    // Raised before the manager is told, so a call back into Explode from there returns at once.
    if (std::exchange(popped, true)) return;
    isInflating = false;
    BalloonManager* manager = BalloonManager::Instance();
    if (needExplode && manager) manager->OnEnemyCollision();
    LeavePlay();

    // A routine needs an active object, so a hidden balloon skips the clip and goes straight to
    // the pool.
    if (IsJuicy() && object.ActiveInTree())
        StartRoutine(Die());
    else
        ReturnToPool();
}

Routine Balloon::Die() {
    circleCollider->SetEnabled(false);
    bounce->Play(BalloonClips::BalloonDeath);
    co_await RealSeconds(ShortestDeathSeconds);
    // The clip runs for 0.14 seconds, longer than the wait above, so its end is awaited too.
    co_await Until([this] { return !bounce->IsPlaying(BalloonClips::BalloonDeath); });
    ReturnToPool();
}

void Balloon::ExploidCorrectly() {
    if (popped) return;
    // Going back to the pool wipes all three.
    const Vec2 position = transform.Position2D();
    const Color paint = PopEffects::ColorAt(*renderers.front()->SharedMaterial(), position.y);
    const float scale = Scale();

    Explode(false);
    HapticHelper::HeavyImpact();
    PopEffects::Flash(paint);
    PopEffects::Splatter(position, scale, paint);
    PopEffects::CountPop();
}

void Balloon::ExploidSplit() {
    if (popped) return;
    // The pieces and the effect need the position, so both come before the balloon is given back.
    if (BalloonManager* manager = BalloonManager::Instance())
        manager->ExploidBombBalloon(transform.Position(), bombExploidValueFactor);
    QZPoolManager::Instance().SpawnMergeFX(transform.Position(), Theme::Palette::Orange);
    Vanish();
}

void Balloon::Vanish() {
    if (popped) return;
    LeavePlay();
    ReturnToPool();
}

void Balloon::DOScaleBalloon(float delay, std::function<void()> onStart, std::function<void()> onCompleted) {
    // With coins to pay, onStart waits for them to land. With none it runs right away.
    if (const int coins = BalloonCoins::For(balloonValue); coins > 0)
        BalloonCoins::Pay(coins, transform.Position(), {.coinScale = 1, .onLanded = std::move(onStart)});
    else if (onStart)
        onStart();

    // An earlier scale tween would fight with this one over the same transform.
    Tweens::Kill(transform);
    Tweens::Scale(transform, CashedInScale, CashInSeconds)
        .SetDelay(delay)
        .SetEase(Ease::Linear)
        .OnComplete(*life, [this, onCompleted = std::move(onCompleted)] {
            // Runs before Explode, which may hand the balloon back to the pool.
            if (onCompleted) onCompleted();
            Explode(false);
        });
}

}  // namespace Gonflo
