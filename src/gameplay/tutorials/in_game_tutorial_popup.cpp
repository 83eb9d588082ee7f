#include "gameplay/tutorials/in_game_tutorial_popup.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/render/camera.h"
#include "engine/text/world_text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout_check.h"
#include "framework/localization/qz_localization_manager.h"
#include "frontend/canvas_order.h"
#include "frontend/screens/hud/texts/chearing_text.h"
#include "frontend/screens/hud/texts/clear_of_the_scene.h"
#include "frontend/screens/hud/ui_panel_only_during_play.h"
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
/// The places that the bubble may take in a room are this share of its height apart.
constexpr float PlaceStep = 0.5f;
/// It springs up from this scale as it goes to another place.
constexpr float MovedScale = 0.6f;
constexpr float MoveSeconds = 0.25f;

/// The places on the screen of the numbers that the room shows, the pieces that it holds up to be seen and the words of
/// praise, which the bubble keeps clear of. The scene is searched once for all the places that a bubble tries.
std::vector<Rect> PlacesToKeepClear() {
    std::vector<Rect> places;
    for (const ChearingText* praise : FindAllInScene<ChearingText>()) places.push_back(praise->PlaceOverTheBalloons());
    const Camera* camera = Camera::Main();
    if (!camera) return places;
    for (const WorldText* text : FindAllInScene<WorldText>())
        if (text->IsVisible()) places.push_back(camera->WorldToScreenRect(text->WorldBounds()));
    for (const LaidOutFace* face : FindAllInScene<LaidOutFace>()) {
        if (face->object.Get<RectTransform>()) continue;
        for (const Renderer* renderer : face->object.GetAllInChildren<Renderer>())
            if (renderer->IsVisible()) places.push_back(camera->WorldToScreenRect(renderer->WorldBounds()));
    }
    return places;
}

/// Whether one of those places lies under that rectangle of the screen, or a balloon does when `balloons` is set.
bool IsOverThePlay(const Rect& area, const std::vector<Rect>& places, bool balloons) {
    if (balloons && ClearOverBalloons::IsOverABalloon(area)) return true;
    return std::ranges::any_of(places, [&area](const Rect& place) { return place.Overlaps(area); });
}

}  // namespace

InGameTutorialPopup& InGameTutorialPopup::Build(Object& root) {
    auto& popup = root.Add<InGameTutorialPopup>();
    // It lets the finger through, and it would lie over a popup that opens outside the frame, as the offer of more
    // time does.
    root.Add<CanvasGroup>().blocksRaycasts = false;
    root.Add<Canvas>().OverrideSorting(CanvasOrder::RoomTip);
    popup.bubble = Kit::SpeechBubble(root, "Bubble", "", Anchor::Top).Size(900, 170);
    // A tip shows until its lesson is learnt: it lets what comes under it show through rather than hide.
    popup.clearOverBalloons = ClearOverBalloons::AddTo(popup.bubble->object, true);
    return popup;
}

float InGameTutorialPopup::PlaceInTheRoom(float low, float high) const {
    const RectTransform& own = RectOf(object);
    const Vec2 size = bubble->rect.Size();
    const float across = bubble->rect.ScreenRect().Center().x;
    const std::vector<Rect> places = PlacesToKeepClear();
    const auto isClear = [&](float y, bool ofBalloons) {
        const Rect area = own.LocalToScreen(Rect::Around({0, y}, size));
        return !IsOverThePlay(Rect::Around({across, area.Center().y}, area.Size()), places, ofBalloons);
    };
    const float step = PlaceStep * size.y;
    // A room full of balloons leaves none clear of them: there the bubble stands clear of the numbers at least, and
    // gives way while balloons lie under it.
    for (const bool ofBalloons : {true, false}) {
        if (isPlaced && place >= low && place <= high && isClear(place, ofBalloons)) return place;
        for (float y = low; y <= high; y += step)
            if (isClear(y, ofBalloons)) return y;
    }
    return isPlaced ? std::clamp(place, low, std::max(low, high)) : low;
}

// A banner lifts the boosters into the bubble's usual place, and may do so after it has opened; so may the banner of a
// fever or a bomb, which comes and goes. Where the screen leaves a band between the room and the boosters, as a tall
// one does, the bubble stands there, clear of the balloons that fill the room. Where it leaves none, the bubble stands
// in the room, and goes elsewhere in it when a balloon comes under it, as one does under the finger: it would hide the
// balloon's number, and the balloon its text. Where the room leaves no place, the balloon shows through it.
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
    const std::optional<float> foot = ClearOfTheScene::RoomFootOnScreen();
    if (foot) {
        const float ceiling = own.ScreenToLocal({0, *foot}).y - GapUnderRoom;
        const float band = (ceiling + floor) / 2;
        // The band shows the top of the room below, whose numbers may lie there: then the bubble takes the room.
        const Rect inBand = own.LocalToScreen(Rect::Around({0, band}, bubble->rect.Size()));
        const bool isBandClear =
            ceiling - floor >= 2 * half &&
            !IsOverThePlay(Rect::Around({bubble->rect.ScreenRect().Center().x, inBand.Center().y}, inBand.Size()),
                           PlacesToKeepClear(), false);
        if (isBandClear) {
            y = band;
        } else if (const std::optional<float> top = ClearOfTheScene::RoomOnScreen(RoomLayout::RopeY)) {
            y = PlaceInTheRoom(y, own.ScreenToLocal({0, *top}).y - half);
        }
    }
    // It springs up again where it goes rather than sliding there over what it leaves clear of.
    if (isPlaced && std::abs(y - place) > half) {
        Tweens::Kill(bubble->transform);
        bubble->transform.SetLocalScale(MovedScale);
        Tweens::Scale(bubble->transform, 1, MoveSeconds).SetEase(Ease::OutBack);
    }
    place = y;
    isPlaced = true;
    bubble->rect.SetAnchoredPosition({0, y});
}

void InGameTutorialPopup::OnOpening() {
    bubble->label->SetText(Translate(Properties().descriptionKey));
    clearOverBalloons->Restore();
    isPlaced = false;
    Tweens::Kill(bubble->transform);
    bubble->transform.SetLocalScale(0);
    Tweens::Scale(bubble->transform, 1, GrowSeconds).SetEase(Ease::OutBack);
}

}  // namespace Gonflo
