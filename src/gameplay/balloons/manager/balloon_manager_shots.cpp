/*
 * Shoots balloons from startPos without a finger, in fever and bomb modes, and bursts a bomb into
 * a group of balloons. The two Shot methods can be called every frame, because Reloaded lets a
 * shot through only after its interval. Launch does the shared work on a pooled balloon that
 * already has its size: it sets the value and rope, adds it to balloons and sends it up. Its
 * callers add the punch and, for single shots, raise onBalloonCreated.
 */
#include "engine/tween/tweens.h"
#include "framework/events/game_events.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/balloons/modes/in_game_modes_controller.h"
#include "gameplay/balloons/qz_pool_manager.h"
#include "gameplay/flow/moves/canvas_move.h"
#include "gameplay/flow/room/main_camera_parent.h"
#include "startup/config/ab_test_handler.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float BombInterval = 1;
/// They start in one spot, where each touches all the others.
constexpr int MostBalloonsInABomb = 50;
constexpr Vec3 ShotChildScale{1, 1, 0.5f};
constexpr Vec3 BubblePunch{0.7f};
constexpr Vec3 BombPunch{0.8f};

/// True, and the wait starts over, when `interval` has passed since `lastShot`.
bool Reloaded(float& lastShot, float interval) {
    // A call that comes too early leaves lastShot untouched. After a long gap only one shot is
    // allowed, since the wait restarts from now and missed shots are not made up.
    if (Time::Now() - lastShot < interval) return false;
    lastShot = Time::Now();
    return true;
}

}  // namespace

bool BalloonManager::IsFeverMode() {
    const InGameModesController* modes = InGameModesController::Instance();
    return modes && modes->feverMode.Enabled;
}

bool BalloonManager::IsBombMode() {
    const InGameModesController* modes = InGameModesController::Instance();
    return modes && modes->bombMode.Enabled;
}

MaterialPtr BalloonManager::Launch(Balloon& balloon, int value, const MaterialPtr& gradient, float speed) {
    balloon.SetChildScale(ShotChildScale);
    balloon.UpdateVolume(value);
    balloon.SaveRadius(StartRadius, balloon.Scale());
    balloon.SetRope(currentRope, false);
    balloons.emplace_back(&balloon);
    SendUp(balloon, speed, 1);
    return Dress(balloon, gradient);
}

void BalloonManager::ShotFeverBalloon() {
    const QW_FeverMode& fever = ABTestHandlerSO::Instance().feverMode;
    if (!Reloaded(lastFeverShotTime, fever.deltaShot)) return;

    Balloon& bubble = QZPoolManager::Instance().SpawnBalloonFever(startPos, fever.bubbleRadius);
    Launch(bubble, InCurrentRoom(fever.bubbleValueFactor), MainCameraParent::Instance()->feverGradientMaterial,
           fever.bubbleInitialVelocity);
    bubble.trail->SetActive(true);
    // With a setting of 5, shots 0, 5 and 10 cost a move, so the very first one does. Zero or less
    // makes the shots free and keeps the remainder from dividing by zero.
    if (fever.bubbleMoveDecreaseEach > 0 && shootedFevers % fever.bubbleMoveDecreaseEach == 0) {
        // Replaces the false that Launch passed, and must come before the move is spent, because
        // IsLastMove looks at the current count.
        bubble.SetRope(currentRope, IsLastMove());
        CanvasMove::Instance()->UseXMove(1, -1);
    }
    ++shootedFevers;
    Tweens::PunchScale(bubble.transform, BubblePunch, 0.2f).SetEase(Ease::OutBack);
    if (fever.blendMaterial) bubble.ChangeFinalMat(currentMaterial);
    Framework::Events().onBalloonCreated.Raise(&bubble);
}

void BalloonManager::ShotBombBalloon() {
    const QW_BombMode& config = ABTestHandlerSO::Instance().bombMode;
    if (!Reloaded(lastBombShotTime, BombInterval)) return;

    Balloon& bomb = QZPoolManager::Instance().SpawnBalloonBomb(startPos, config.bombRadius);
    // The material from Launch becomes currentMaterial here, whereas a fever shot leaves that as
    // it was.
    currentMaterial = Launch(bomb, 0, MainCameraParent::Instance()->bombGradientMaterial, config.bombInitialVelocity);
    bomb.trail->SetActive(true);
    Tweens::PunchScale(bomb.transform, BombPunch, 0.35f).SetEase(Ease::InBack);
    Framework::Events().onBalloonCreated.Raise(&bomb);
}

// The balloon under the finger may be growing meanwhile, so this leaves its size and its material alone.
void BalloonManager::ExploidBombBalloon(Vec3 position, float factor) {
    const ABTestHandlerSO& remote = ABTestHandlerSO::Instance();
    const QW_BombMode& config = remote.bombMode;
    const MainCameraParent& rig = *MainCameraParent::Instance();
    const MaterialPtr& gradient = config.blendMaterial ? rig.GradientMaterial() : rig.bombGradientMaterial;
    // Truncated twice: a zoom of 1.5 and a bubbleValueFactor of 5 give 7, and a factor of 2 then
    // gives 14, not 15.
    const int value = TruncateToInt(float(InCurrentRoom(remote.feverMode.bubbleValueFactor)) * factor);

    for (int i = 0; i < std::min({config.bombsCount, MostBalloonsInABomb, RoomForMore()}); ++i) {
        Balloon& balloon = QZPoolManager::Instance().SpawnBalloonFever(position, config.bombRadius);
        const MaterialPtr material = Launch(balloon, value, gradient, config.bombInitialVelocity);
        if (config.blendMaterial) balloon.ChangeFinalMat(material);
        // Random durations keep the balloons of one burst from pulsing in step.
        Tweens::PunchScale(balloon.transform, BubblePunch, Random::Shared().Range(0.1f, 0.4f)).SetEase(Ease::OutBack);
    }
}

}  // namespace Gonflo
