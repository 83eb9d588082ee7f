#include "gameplay/tutorials/in_game_tutorial_popup.h"

#include <optional>

#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "framework/localization/qz_localization_manager.h"
#include "frontend/screens/hud/ui_panel_only_during_play.h"
#include "frontend/widgets/popup_turn.h"
#include "gameplay/balloons/modes/in_game_modes_controller.h"
#include "gameplay/balloons/modes/mode_banner.h"
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/flow/room/level.h"
#include "gameplay/rooms/room_layout.h"
#include "gameplay/tutorials/clear_over_balloons.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float GrowSeconds = 0.5f;
/// Leaves room for the badges, which stand out over the boosters.
constexpr float GapOverBoosters = 40;
/// Below the room, in canvas units: the bubble's tail points up at it.
constexpr float GapUnderRoom = 16;
/// The foot of a room's frame, under its floor, in the room's own space.
constexpr float RoomFootY = RoomLayout::FloorY - 2 * RoomLayout::WallThickness;

/// The screen height of the foot of the room in play, from the bottom of the screen, if there is one.
std::optional<float> RoomFootOnScreen() {
    const GameManager* game = GameManager::Instance();
    const Camera* camera = Camera::Main();
    const Level* room = game ? game->GetCurrentLevel() : nullptr;
    if (!room || !camera) return std::nullopt;
    return camera->WorldToScreenPoint(room->transform.TransformPoint({0, RoomFootY, 0})).y;
}

}  // namespace

InGameTutorialPopup& InGameTutorialPopup::Build(Object& root) {
    auto& popup = root.Add<InGameTutorialPopup>();
    root.Add<CanvasGroup>().blocksRaycasts = false;
    popup.bubble = Kit::SpeechBubble(root, "Bubble", "", Anchor::Top).Size(900, 170);
    popup.clearOverBalloons = ClearOverBalloons::AddTo(popup.bubble->object);
    return popup;
}

// A banner lifts the boosters into the bubble's usual place, and may do so after it has opened; so may the banner of a
// fever or a bomb, which comes and goes. Where the screen leaves a band between the room and the boosters, as a tall
// one does, the bubble stands there, clear of the balloons that fill the room.
void InGameTutorialPopup::LateUpdate() {
    const RectTransform& own = RectOf(object);
    const float half = bubble->rect.Height() / 2;
    float floor = -INFINITY;
    const auto keepAbove = [&own, &floor](float screenTop) {
        floor = std::max(floor, own.ScreenToLocal({0, screenTop}).y + GapOverBoosters);
    };
    if (const UIPanelOnlyDuringPlay* hud = UIPanelOnlyDuringPlay::Instance())
        keepAbove(hud->buttonsRect->ScreenRect().max.y);
    if (const InGameModesController* modes = InGameModesController::Instance())
        if (const ModeBanner* banner = modes->ShownBanner()) keepAbove(banner->ScreenTop());
    float y = std::max(Properties().tutorialBubblePosition, floor + half);
    const std::optional<float> foot = RoomFootOnScreen();
    if (foot) {
        const float ceiling = own.ScreenToLocal({0, *foot}).y - GapUnderRoom;
        if (ceiling - floor >= 2 * half) y = (ceiling + floor) / 2;
    }
    bubble->rect.SetAnchoredPosition({0, y});
    // It lets the finger through, so it would lie over a popup that opens under the frame. A play started while the
    // opening pan still shows the rooms above keeps the tip back until its own room comes into view.
    clearOverBalloons->hidden = PopupTurn::IsCoveredUnderTheFrame() || (foot && *foot < 0);
}

void InGameTutorialPopup::OnOpening() {
    bubble->label->SetText(Translate(Properties().descriptionKey));
    clearOverBalloons->Restore();
    Tweens::Kill(bubble->transform);
    bubble->transform.SetLocalScale(0);
    Tweens::Scale(bubble->transform, 1, GrowSeconds).SetEase(Ease::OutBack);
}

}  // namespace Gonflo
