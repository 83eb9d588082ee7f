#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout_check.h"
#include "engine/ui/ui.h"
#include "framework/events/game_events.h"
#include "framework/ui/ui_frame.h"
#include "framework/utility/scene/s_util.h"
#include "frontend/screens/hud/hud_layout.h"
#include "frontend/screens/top_bar/top_border_handler.h"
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
/// Under the top bar, in canvas units, for the pills that hang from it.
constexpr float ChestGapUnderBar = 110;

Transform& Rig() {
    return MainCameraParent::Instance()->transform;
}

void DressForEndRoom(Balloon& balloon) {
    const Vec3 scale = balloon.transform.LocalScale();
    if (scale.x > LargestBalloon)
        Tweens::Scale(balloon.transform, {LargestBalloon, LargestBalloon, scale.z}, ShrinkSeconds)
            .SetEase(Ease::Linear);

    if (!ABTestHandlerSO::Instance().GRADIANT_BALLOON()) return;
    const MaterialPtr& gradient = MainCameraParent::Instance()->GradientMaterial();
    balloon.renderers.front()->SetMaterial(gradient);
    balloon.ChangeFinalMat(gradient);
}

/// The least height of the camera's rig at which the chest stands whole under the top bar and the pills that hang
/// from it, as the camera trails the balloons that drain into it; none where there is nothing to keep it clear of.
std::optional<float> LowestWithTheChestInView(const RopeEndChest& chest) {
    const Camera* camera = Camera::Main();
    const TopBorderHandler* bar = TopBorderHandler::Instance();
    const LaidOutFace* face = chest.object.GetInChildren<LaidOutFace>();
    if (!camera || !bar || !bar->content || !face) return std::nullopt;
    std::optional<float> top;
    for (const Renderer* renderer : face->object.GetAllInChildren<Renderer>())
        if (renderer->Enabled()) top = std::max(top.value_or(-INFINITY), renderer->WorldBounds().max.y);
    if (!top) return std::nullopt;
    const RectTransform& content = RectOf(*bar->content);
    const float barFoot =
        content.LocalToScreen(Vec2(0, content.LocalRect().max.y - HudLayout::TopBarHeight - ChestGapUnderBar)).y;
    const Vec3 at = face->transform.Position();
    const float over = camera->WorldToScreenPoint({at.x, *top, at.z}).y - barFoot;
    const float distance = std::abs(camera->transform.Position().z - at.z);
    const float unitsPerPixel = camera->SizeAt(distance).y / camera->PixelSize().y;
    return Rig().Position().y + over * unitsPerPixel;
}

std::optional<float> HighestVisible(const std::vector<Balloon*>& balloons) {
    std::optional<float> highest;
    for (const Balloon* balloon : balloons)
        if (balloon->renderers.front()->IsVisible())
            highest = std::max(highest.value_or(0), balloon->transform.Position().y);
    return highest;
}

}  // namespace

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
        if (!chest || chest->value > 0 || !chest->active) OnSuccess();
        return;
    }
    if (endRoomCamera == FIXED) return;

    std::optional<float> target = HighestVisible(balloons);
    if (!target) target = CullUnseenBalloons();
    if (!target) return;
    if (const RopeEndChest* chest = EndChest())
        if (const std::optional<float> lowest = LowestWithTheChestInView(*chest)) target = std::max(*target, *lowest);
    const float rate = endRoomCamera == RUNNER ? RunnerFollowRate : FollowRate;
    SUtil::Y(Rig(), Lerp(Rig().Position().y, *target, rate * Time::Delta()));
}

// Returns the height of the highest balloon that can still reach the chest.
std::optional<float> GameManager::CullUnseenBalloons() {
    const RopeEndChest* chest = EndChest();
    if (chest && chest->value <= 0) return {};

    const Object* floor = currentGameLevel->Floor();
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
    if (const RopeEndChest* chest = EndChest(); chest && endRoomCamera == RUNNER)
        cameraTweenMove =
            Tweens::Move(Rig(), chest->transform.Position(), levelEnd->cameraSpeed).SetEase(Ease::InOutSine);
    endRoomCamera.reset();
}

}  // namespace Gonflo
