/*
 * Puts a figure with a solid jaw across the top of the room and lets balloons pay it by contact.
 * Collisions drain the balloons bit by bit, RopeBase runs the count, and its decrement hooks
 * animate the figure and raise game-wide events.
 */
#include "gameplay/locks/rope_boss.h"

#include "engine/physics/colliders.h"
#include "engine/tween/tweens.h"
#include "framework/events/game_events.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/qz_pool_manager.h"
#include "gameplay/obstacles/piece_art.h"
#include "startup/config/constants.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float FigureHeight = 3.1f;
/// How far its jaw hangs below where a rope would be.
constexpr float JawDrop = 0.35f;
constexpr int Bite = 1;

}  // namespace

RopeBoss& RopeBoss::Build(Object& root, int value, const RopeSpan& span) {
    root.SetLayer(LayersInt::ROPE);
    auto& lock = root.Add<RopeBoss>();
    lock.value = value;
    lock.decreaseSpeed = Bite;

    const float jaw = span.height - JawDrop;
    // The extra 1, half the box's height, puts its lower edge at the jaw: with a span height of 5
    // the jaw is at 4.65 and the box fills 4.65 to 6.65.
    root.Add<BoxCollider2D>(Vec2(2 * span.halfWidth, 2)).SetOffset({0, jaw + 1});
    std::vector<Ref<Object>> corners;
    for (const float side : {-1.f, 1.f})
        corners.emplace_back(root.AddChild("Jaw"))->transform.SetLocalPosition2D({side * span.halfWidth, jaw});
    OutlineRoom(lock, std::move(corners), span);

    lock.boss = root.AddChild("Boss");
    lock.boss->transform.SetLocalPosition({0, jaw - 0.35f, PieceArt::FrontZ});
    PieceArt::AddSprite(*lock.boss, "locks/boss", {2 * span.halfWidth + 0.7f, FigureHeight}, {0, FigureHeight / 2},
                        PieceArt::LockOrder)
        .castShadows = true;
    SetCountText(lock, PieceArt::AddNumber(*lock.boss, {1.9f, 1.05f}, Theme::Palette::Ink, {0, 1.85f}));
    return lock;
}

void RopeBoss::Start() {
    StartShortly();
}

void RopeBoss::OnCollisionStay(const Contact2D& contact) {
    Balloon* balloon = Balloon::Of(contact.other);
    if (!balloon || !balloon->hasTouchedTheRope) return;
    balloon->balloonIsScaling = true;
    // A balloon worth 5 is asked for 1 in each contact step; the min keeps it from giving more
    // than it has left.
    balloon->ScaleDownOnRopeCollision(*this, std::min(balloon->balloonValue, decreaseSpeed), true);
}

void RopeBoss::BreakRope() {
    // Only tests `opened`: the base call must find it false, or it would return without breaking
    // anything.
    if (opened) return;
    for (const float x : {-3.f, 0.f, 3.f})
        QZPoolManager::Instance().SpawnSplash(boss->transform.TransformPoint({x, 1, 0}), Theme::Palette::Purple);
    RopeBase::BreakRope();
    object.SetActive(false);
}

void RopeBoss::OnLockDecrementStart() {
    // Payments come step after step, so a running punch is left to finish rather than stacked.
    if (!Tweens::IsTweening(*boss)) Tweens::PunchScale(boss->transform, {-0.02f, 0.08f, 0}, 0.3f);
    Framework::Events().onLockDecrementStart.Raise();
}

void RopeBoss::OnLockDecrementEnd() {
    Framework::Events().onLockDecrementEnd.Raise();
}

}  // namespace Gonflo
