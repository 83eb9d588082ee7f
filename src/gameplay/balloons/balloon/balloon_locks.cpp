/*
 * Pays a balloon's value into the locks it meets. TouchTheRope pays the whole value once into the
 * current rope, while DrainIntoSpecialLocks looks through the touched colliders for bars, chests
 * and enemy blocks and empties the balloon into them in steps. Each step runs through
 * ScaleDownOnRopeCollision and DrainStep, whose shrinking tween starts the next step when it
 * completes, unless the caller asked to wait. A balloon that runs dry vanishes, and a bomb splits
 * instead.
 */
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/renderer.h"
#include "engine/tween/tweens.h"
#include "framework/signals/signal_hub.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/balloons/balloon_rules.h"
#include "gameplay/balloons/gameplay_signals.h"
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/locks/enemy_block.h"
#include "gameplay/locks/rope_base.h"
#include "startup/config/constants.h"
#include "startup/config/global_variables.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float DrainStepSeconds = 0.05f;
/// A shrinking balloon is kept pressed against the lock that it drains into.
constexpr float DrainRiseSpeed = 5;
constexpr float DrainRiseShare = 0.2f;
constexpr float DrainLift = 5;

/// A block out of sight takes nothing, but must hear of its contacts again once it comes into view.
bool WaitsOutOfSight(RopeBase& lock) {
    auto* block = dynamic_cast<EnemyBlock*>(&lock);
    // A block without a renderer counts as out of sight.
    if (!block || (block->GetRenderer() && block->GetRenderer()->IsVisible())) return false;
    if (Collider2D* collider = block->GetCollider2D()) collider->ReportContactsAgain();
    return true;
}

}  // namespace

void Balloon::SetRope(RopeBase* rope, bool isLastBaloon) {
    currentRope = rope;
    isLastBalloon = isLastBaloon;
    if (isLastBaloon) BalloonManager::Instance()->CheckGameOverOnLastBalloon();
}

// Contact spreads the connection: touching a balloon that has itself touched the rope is as good
// as touching the rope, so a chain of balloons can reach it. Another balloon is judged by that
// flag alone, and other colliders by their layer.
bool Balloon::IsConnectedToRope() const {
    return std::ranges::any_of(colliders2D, [](const Ref<Collider2D>& collider) {
        if (!collider) return false;
        const Balloon* neighbour = Of(*collider);
        return neighbour ? neighbour->hasTouchedTheRope : collider->object.Layer() == LayersInt::ROPE;
    });
}

// The payer may be another balloon than this one: its value and its flag are used, but this
// balloon's rope receives the payment. Without a rope the flag stays down, so the payment can
// still be made later.
void Balloon::TouchTheRope(Balloon& balloon) {
    if (!currentRope) {
        Log::Error("Balloon: TouchTheRope() - _currentRope is null");
        return;
    }
    if (std::exchange(balloon.hasTouchedTheRope, true)) return;
    currentRope->UpdateValue(balloon.balloonValue);
    if (GlobalVariables::Instance().IsNormalMode()) {
        // What a balloon pays into the room's lock is what it scores. The points rise beside the padlock of a
        // level's room, which the boards of the mini-games do not share.
        if (GameManager* game = GameManager::Instance()) game->AddPoint(balloon.balloonValue);
        SelectMaterial();
    }
    signalHub->Get<BalloonTouchedRope>().Dispatch(this);
    if (trail) trail->SetActive(false);
    if (IsBomb) ExploidSplit();
}

void Balloon::DrainIntoSpecialLocks() {
    // Gathered first, because draining can end contacts, or this balloon.
    std::vector<Ref<RopeBase>> locks;
    for (const Ref<Collider2D>& collider : colliders2D)
        if (collider && collider->object.Layer() == LayersInt::ROPE_BAR)
            locks.emplace_back(collider->object.GetInParents<RopeBase>());

    for (RopeBase* lock : locks) {
        // Each drain can use up the balloon, so this is checked again before every lock.
        if (popped) return;
        if (!lock || !lock->active) continue;
        const ERopeType kind = lock->eRopeType;
        if (kind != ERopeType::BAR && kind != ERopeType::CHEST && kind != ERopeType::ENEMY_BLOCK) continue;
        if (kind == ERopeType::ENEMY_BLOCK && WaitsOutOfSight(*lock)) continue;
        if (GlobalVariables::Instance().IsNormalMode()) SelectMaterial();
        // The step is capped at what the balloon holds: a value of 3 against a speed of 5 pays 3.
        // A bar gets a single step for each call, whereas chests and blocks go on by themselves.
        ScaleDownOnRopeCollision(*lock, std::min(balloonValue, lock->decreaseSpeed), kind == ERopeType::BAR);
    }
}

void Balloon::ScaleDownOnRopeCollision(RopeBase& rope, int decreaseValue, bool wait) {
    if (popped) return;
    balloonIsScaling = false;
    if (balloonValue > 0 && rope.active) {
        if (rope.value > 0)
            DrainStep(rope, decreaseValue, wait);
        else
            rope.BreakRope();
    }
    if (IsBomb) ExploidSplit();
}

void Balloon::DrainStep(RopeBase& rope, int decreaseValue, bool wait) {
    rope.UpdateValue(decreaseValue);
    UpdateVolume(balloonValue - decreaseValue);
    if (BalloonRules::OfCurrentRoom().merge) mergedBalloonValue = std::max(mergedBalloonValue - decreaseValue, 1.f);
    StopTweens();

    if (balloonValue <= 0) {
        if (isLastBalloon && currentRope && currentRope->value > 0)
            BalloonManager::Instance()->CheckGameOverOnLastBalloon();
        // A bomb is left for ScaleDownOnRopeCollision to split. Vanishing here would mark it
        // popped, and ExploidSplit would then do nothing.
        if (!IsBomb) Vanish();
        return;
    }

    const Vec2 velocity = body->Velocity();
    // Moves the upward speed a fifth of the way towards 5: a resting balloon gets 1, while one
    // rising at 8 keeps its 8.
    body->SetVelocity({velocity.x, Lerp(velocity.y, std::max(velocity.y, DrainRiseSpeed), DrainRiseShare)});
    const float radius = std::max(RadiusForValue(), SmallestRadius);
    const Vec3 childScale = child->transform.LocalScale();
    Flatten(radius, std::max(startRadius, SmallestRadius));
    // Taking the smaller of the old and new scale on each axis keeps a draining balloon from
    // growing thicker. The tween below limits the radius in the same way.
    SetChildScale(glm::min(childScale, child->transform.LocalScale()));

    // Raised after StopTweens, because the OnStop handler of an earlier step lowers this flag.
    balloonIsScaling = true;
    Tweens::Scale(transform, glm::min(transform.LocalScale(), Vec3(radius)), DrainStepSeconds)
        .SetEase(Ease::Linear)
        .OnUpdate(*life,
                  [this] {
                      body->AddForce({0, DrainLift});
                  })
        .OnComplete(*life,
                    [this, lock = Ref(rope), decreaseValue, wait] {
                        // The lock is held by Ref and tested again, as it may be gone or used up
                        // by the time the step ends.
                        if (!wait && lock && lock->value > 0) ScaleDownOnRopeCollision(*lock, decreaseValue, false);
                    })
        .OnStop(*life, [this] { balloonIsScaling = false; });
}

}  // namespace Gonflo
