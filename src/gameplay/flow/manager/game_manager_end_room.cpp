/*
 * Plays the stretch between the last room and the win. OnTransitionFinalStepSuccess wins at once
 * when there is no levelEnd; otherwise it aims the camera, adapts the balloons and sends the last
 * floor up. FollowBalloonsInEndRoom then steers the camera and declares the win once no balloon is
 * left, unless a paid chest does so itself. endRoomCamera ties the steps together:
 * AimCameraAtEndRoom sets it, the following reads it and StopCamera clears it.
 */
#include "engine/physics/collider_2d.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/tween/tweens.h"
#include "framework/events/game_events.h"
#include "framework/ui/ui_frame.h"
#include "framework/utility/scene/s_util.h"
#include "frontend/screens/win/level_complete_popup.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/flow/room/level.h"
#include "gameplay/flow/room/main_camera_parent.h"
#include "gameplay/locks/rope_end_chest.h"
#include "gameplay/rooms/room_layout.h"
#include "gameplay/rooms/room_shell.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/juiciness.h"

using namespace Engine;

namespace Gonflo {
namespace {

using enum LevelEnd::CameraType;

/// Anything larger could wedge between the walls.
constexpr float LargestBalloon = 7;
constexpr float ShrinkSeconds = 0.5f;
constexpr Vec3 RunnerTilt{-30, 0, 0};
/// How quickly the camera closes on the highest balloon, a second.
constexpr float FollowRate = 6;
constexpr float RunnerFollowRate = 3;

// The instance is not tested here, so a MainCameraParent must exist whenever the end-room camera
// steps run.
Transform& Rig() {
    return MainCameraParent::Instance()->transform;
}

void DressForEndRoom(Balloon& balloon) {
    // Only x is compared, but x and y both go to the limit while z is kept: {9, 9, 1} shrinks to
    // {7, 7, 1}, and an x of 7 is left as it is.
    const Vec3 scale = balloon.transform.LocalScale();
    if (scale.x > LargestBalloon)
        Tweens::Scale(balloon.transform, {LargestBalloon, LargestBalloon, scale.z}, ShrinkSeconds)
            .SetEase(Ease::Linear);

    if (!ABTestHandlerSO::Instance().GRADIANT_BALLOON()) return;
    const MaterialPtr& gradient = MainCameraParent::Instance()->GradientMaterial();
    balloon.renderers.front()->SetMaterial(gradient);
    balloon.ChangeFinalMat(gradient);
}

// Empty when no balloon is on screen, which makes the caller fall back on CullUnseenBalloons.
std::optional<float> HighestVisible(const std::vector<Balloon*>& balloons) {
    std::optional<float> highest;
    for (const Balloon* balloon : balloons)
        if (balloon->renderers.front()->IsVisible())
            highest = std::max(highest.value_or(0), balloon->transform.Position().y);
    return highest;
}

}  // namespace

// Looked up afresh at each call. Null both without an end room and with one that holds no chest,
// so callers have to test it.
RopeEndChest* GameManager::EndChest() const {
    return levelEnd ? levelEnd->object.GetInChildren<RopeEndChest>() : nullptr;
}

void GameManager::OnTransitionFinalStepSuccess() {
    BalloonManager* balloons = BalloonManager::Instance();
    if (!levelEnd) {
        // The win itself lifts the camera.
        if (balloons) balloons->UpdateLevel();
        return OnSuccess();
    }

    Framework::Events().onLevelEndStart.Raise();
    AimCameraAtEndRoom();
    if (balloons)
        for (Balloon* balloon : balloons->GetBalloons()) DressForEndRoom(*balloon);
    if (ABTestHandlerSO::Instance().GRADIANT_BALLOON())
        MainCameraParent::Instance()->FadeGradientEnding(GetCurrentLevelIndex());
    RaiseLastFloor();
    if (IsJuicy()) uiFrame->Open<LevelCompletePopup>();
}

void GameManager::AimCameraAtEndRoom() {
    // Only FIXED gets a move here, kept in cameraTweenMove so that a win can kill it. RUNNER is
    // merely tilted, as its height is steered by FollowBalloonsInEndRoom.
    endRoomCamera = levelEnd->cameraType;
    if (endRoomCamera == FIXED)
        cameraTweenMove = Tweens::Move(Rig(), levelEnd->cameraEndPos->transform.Position(), levelEnd->cameraSpeed)
                              .SetEase(Ease::InOutSine);
    else if (endRoomCamera == RUNNER)
        Tweens::LocalRotate(Rig(), RunnerTilt, levelEnd->cameraSpeed).SetEase(Ease::InOutSine);
}

void GameManager::RaiseLastFloor() {
    Object* floor = currentGameLevel->Floor();
    if (!floor) return;
    const auto letGo = [floor] {
        for (Collider2D* collider : floor->GetAllInChildren<Collider2D>()) collider->SetEnabled(false);
    };
    // Relative turns Height into a distance to climb. The colliders stay enabled on the way up and
    // are switched off on arrival.
    Tweens::LocalMoveY(floor->transform, RoomLayout::Height, ClimbSeconds)
        .Relative()
        .SetEase(Ease::Linear)
        .OnComplete(*floor, letGo);
}

void GameManager::FollowBalloonsInEndRoom() {
    const BalloonManager* manager = BalloonManager::Instance();
    const std::vector<Balloon*> balloons = manager ? manager->GetBalloons() : std::vector<Balloon*>();
    if (balloons.empty()) {
        // The count lags behind the payments: a chest that is paid for opens first, and wins by itself.
        const RopeEndChest* chest = EndChest();
        // With no balloons left, a chest still at 12 ends the level here, while an active one at 0
        // is left to do it.
        if (!chest || chest->value > 0 || !chest->active) OnSuccess();
        return;
    }
    if (endRoomCamera == FIXED) return;

    std::optional<float> target = HighestVisible(balloons);
    // Strays are removed only when no balloon is in view; left alone, they could keep the list
    // from emptying and the level from being won.
    if (!target) target = CullUnseenBalloons();
    if (!target) return;
    const float rate = endRoomCamera == RUNNER ? RunnerFollowRate : FollowRate;
    // At 60 frames a second each frame covers 6 / 60, a tenth of the remaining gap, or a twentieth
    // for RUNNER, so the camera slows as it closes in.
    SUtil::Y(Rig(), Lerp(Rig().Position().y, *target, rate * Time::Delta()));
}

// Returns the height of the highest balloon that can still reach the chest.
std::optional<float> GameManager::CullUnseenBalloons() {
    const RopeEndChest* chest = EndChest();
    // A paid chest wins by itself, so the balloons are spared and the camera stays where it is.
    if (chest && chest->value <= 0) return {};

    const Object* floor = currentGameLevel->Floor();
    // The reachable span runs from the floor line to just below the chest, or to half a room above
    // the end room's position without one. With limits of 10 and 40, a balloon at 10 is kept and
    // one at 40 vanishes.
    const float lowest = (floor ? floor->transform : currentGameLevel->transform).Position().y + RoomLayout::FloorY;
    const float highest =
        chest ? chest->transform.Position().y : levelEnd->transform.Position().y + RoomLayout::Height / 2;
    std::optional<float> target;
    for (Balloon* balloon : BalloonManager::Instance()->GetBalloons()) {
        const float y = balloon->transform.Position().y;
        if (y >= lowest && y < highest)
            target = std::max(target.value_or(y), y);
        else
            balloon->Vanish();
    }
    return target;
}

void GameManager::StopCamera() {
    // The type has to be read before it is reset below. Only a RUNNER camera is sent on to the
    // chest.
    if (const RopeEndChest* chest = EndChest(); chest && endRoomCamera == RUNNER)
        cameraTweenMove =
            Tweens::Move(Rig(), chest->transform.Position(), levelEnd->cameraSpeed).SetEase(Ease::InOutSine);
    endRoomCamera.reset();
}

}  // namespace Gonflo
