#include <ranges>

#include "engine/render/graphics.h"
#include "engine/tween/tweens.h"
#include "framework/haptics/haptic_helper.h"
#include "frontend/widgets/scenes/canvas_background.h"
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/flow/manager/level_plan.h"
#include "gameplay/flow/room/level.h"
#include "gameplay/flow/room/main_camera_parent.h"
#include "gameplay/flow/score/current_level.h"
#include "gameplay/rooms/room_shell.h"
#include "startup/config/global_variables.h"

using namespace Engine;

namespace Gonflo {
namespace {

/// The pan shows the rooms from this much farther than play does.
constexpr float Overview = 1.25f;
constexpr float PanDelay = 1;
constexpr float SecondsPerRoom = 0.75f;
constexpr float ZoomSeconds = 0.5f;
constexpr float HurriedSpeed = 2;
constexpr float RevealSeconds = 0.5f;

}  // namespace

void GameManager::SetViewDistance(float farClip, float skyDistance, float shadowDistance) {
    if (MainCameraParent* rig = MainCameraParent::Instance()) rig->mainCamera->farClip = farClip;
    if (canvasBackground) canvasBackground->SetCanvasPlaneDistance(skyDistance);
    Use<Graphics>().shadows.distance = shadowDistance;
}

void GameManager::HideRoomsAbove(int index, float seconds) {
    std::vector<RoomShell*> shells;
    for (Level* room : levels | std::views::drop(index + 1)) shells.push_back(room->shell);
    if (levelEnd) shells.push_back(levelEnd->shell);

    for (RoomShell* shell : shells)
        if (shell) shell->FadeTo(0, seconds);
}

void GameManager::PlayIntroPan() {
    MainCameraParent* rig = MainCameraParent::Instance();
    SetViewDistance(FarClip, SkyDistance, ShadowDistance);
    if (!rig || CurrentLevel::Get() <= 1 || IsPlayingMiniGame()) return HideRoomsAbove(0, 0);

    const int rooms = GetRoomsCount();
    inOpeningPan = true;
    // From the top room the end room's foot would stand under the top bar, and the pan only leaves it behind; it
    // shows once the last room's lock breaks.
    if (levelEnd && levelEnd->shell) levelEnd->shell->FadeTo(0, 0);
    // Held on the top room, the camera would leave the rooms below it cut by the foot of the screen, under the banner
    // where there is one: the top room waits alone in the sky, and the others come into sight as the camera sets off.
    const auto fadeRoomsBelowTop = [this](float opacity, float seconds) {
        for (Level* room : levels | std::views::take(GetRoomsCount() - 1))
            if (room->shell) room->shell->FadeTo(opacity, seconds);
    };
    fadeRoomsBelowTop(0, 0);
    const float panSeconds =
        SecondsPerRoom * float(std::max(rooms - GlobalVariables::Instance().replaySubSectionIndex, 1));
    const Vec3 home = rig->transform.Position();
    rig->transform.SetPosition(levels.back()->transform.Position());
    rig->transform.SetLocalScale(Overview * std::pow(LevelZoomCoef, float(rooms - 1)));

    const float reach = std::max(std::trunc(std::abs(Overview * rig->mainCamera->transform.Position().z)), FarClip);
    SetViewDistance(reach, reach - 1, reach);

    cameraTweenScale = Tweens::Scale(rig->transform, Overview, SecondsPerRoom * float(rooms))
                           .SetDelay(PanDelay)
                           .SetEase(Ease::InOutSine);
    cameraTweenMove = Tweens::Move(rig->transform, home, panSeconds)
                          .SetDelay(PanDelay)
                          .SetEase(Ease::InOutSine)
                          .OnStart(*this, [fadeRoomsBelowTop] { fadeRoomsBelowTop(1, RevealSeconds); })
                          .OnComplete(*this, [this] { ZoomOntoFirstRoom(); });
}

void GameManager::ZoomOntoFirstRoom() {
    const int first = GlobalVariables::Instance().replaySubSectionIndex;
    const auto arrive = [this, first] {
        inOpeningPan = false;
        HapticHelper::MediumImpact();
        for (int index = 0; index < GetRoomsCount(); ++index)
            if (GetRoomsCount() > 2 && (index < first || index > first + 1)) levels[index]->object.SetActive(false);
        SetViewDistance(FarClip, SkyDistance, ShadowDistance);
    };

    const float seconds = ZoomSeconds / introPanSpeed;
    HideRoomsAbove(first, seconds);
    cameraTweenScale.Kill();
    cameraTweenScale = Tweens::Scale(MainCameraParent::Instance()->transform, 1.f, seconds)
                           .SetEase(Ease::InOutSine)
                           .OnComplete(*this, arrive);
}

void GameManager::HurryIntroPan() {
    introPanSpeed = HurriedSpeed;
    cameraTweenMove.SetTimeScale(HurriedSpeed);
    cameraTweenScale.SetTimeScale(HurriedSpeed);
}

}  // namespace Gonflo
