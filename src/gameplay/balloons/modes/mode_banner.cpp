#include "gameplay/balloons/modes/mode_banner.h"

#include "engine/core/time/time.h"
#include "engine/tween/animator.h"
#include "engine/tween/ease.h"
#include "engine/ui/ui.h"
#include "framework/localization/qz_localization_manager.h"
#include "frontend/screens/hud/texts/clear_of_the_scene.h"
#include "frontend/screens/hud/ui_panel_only_during_play.h"
#include "gameplay/balloons/modes/in_game_modes_controller.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr const char* ShowClip = "show";
/// On the room's floor, between the tips above and the boosters below.
constexpr float BannerY = -665;
constexpr Vec2 PlateSize{640, 140};
constexpr float HintY = 66;
/// How far the banner reaches above its middle: the plate, and the hint's letters over it.
constexpr float ReachAbove = PlateSize.y / 2 + HintY + 30;
constexpr float ReachBelow = PlateSize.y / 2;
/// Leaves room for the boosters' badges, which stand out over them, and for the room's shadow.
constexpr float GapOverBoosters = 40;
constexpr float GapUnderRoom = 16;
/// It is gone this fast, and looks this far ahead along the way that each number takes, so that it is out of sight
/// before one comes under it.
constexpr float GiveWaySeconds = 0.15f;

}  // namespace

ModeBanner& ModeBanner::Build(Object& root, Look look) {
    RectOf(root).SetPlace(Place::At(Anchor::Center, 0, BannerY).Size(PlateSize.x, PlateSize.y));
    ModeBanner& banner = root.Add<ModeBanner>();
    banner.group = root.Add<CanvasGroup>();
    banner.group->interactable = banner.group->blocksRaycasts = false;
    if (look == Look::Classic) {
        Kit::Plate(root, "Plate", PlateSize, Tone::Purple);
        banner.titleTxt = Kit::Text(root, "Title", "", Type::Title.OutlinedIn(Tone::Purple.lip))
                              .Width(300)
                              .At(Anchor::Center, -30, 6);
    } else {
        Kit::Sunburst(root, 620, Palette::Yellow.WithAlpha(0.55f)).At(Anchor::Left, 50, 10);
        banner.titleTxt = Kit::Text(root, "Title", "", Type::Reward.Sized(110)).Width(310).At(Anchor::Center, -30, 6);
    }
    banner.icon = Kit::Icon(root, "Icon", "balloons/fever", 170).At(Anchor::Left, 50, 16);
    const auto pill = Kit::Panel(root, "Left", {160, 84}, Palette::Shade, 42).At(Anchor::Right, -104, 6);
    banner.infoTxt = Kit::Heading(pill, "Info", "").Fill({14, 0});
    banner.tutoTxt = Kit::Text(root, "Hint", "", Type::Outlined(TypeSize::Body)).At(Anchor::Top, 0, HintY);

    banner.anim =
        root.Add<Animator>().Add(ShowClip, {.seconds = 0.6f, .pose = [&shape = root.transform](float t) {
                                                shape.SetLocalScale(Eased(Ease::OutBack, std::min(2 * t, 1.f), 3));
                                                shape.SetLocalAngle(6 * std::sin(4 * Pi * t) * (1 - t));
                                            }});
    root.SetActive(false);
    return banner;
}

void ModeBanner::Show(const InGameMode& mode) {
    icon->SetArt(mode.icon);
    titleTxt->SetText(Translate(mode.title));
    tutoTxt->SetText(Translate(mode.tuto));
    object.SetActive(true);
    group->alpha = 1;
    anim->SetTrigger(ShowClip);
}

void ModeBanner::SetInfo(std::string_view info) {
    infoTxt->SetText(info);
}

void ModeBanner::LateUpdate() {
    RectTransform& rect = RectOf(object);
    const RectTransform& area = RectOf(*object.Parent());
    const std::optional<float> foot = ClearOfTheScene::RoomFootOnScreen();
    const UIPanelOnlyDuringPlay* hud = UIPanelOnlyDuringPlay::Instance();
    float y = BannerY;
    bool isUnderTheRoom = false;
    if (foot && hud) {
        const float ceiling = area.ScreenToLocal({0, *foot}).y - GapUnderRoom - ReachAbove;
        const float floor =
            area.ScreenToLocal({0, hud->buttonsRect->ScreenRect().max.y}).y + GapOverBoosters + ReachBelow;
        // Just over the boosters, where the eye finds the counters of play.
        isUnderTheRoom = floor <= ceiling;
        if (isUnderTheRoom) y = floor;
    }
    rect.SetAnchoredPosition({0, y});
    // On the floor, the numbers of the balloons grown there come first, and the enemies: it has faded by the time
    // either comes under it, and it looks twice as far ahead along an enemy's way, as an enemy comes faster. Under the
    // room its hint still reaches up by the foot of the room, where an enemy bounces.
    const Rect plate = rect.ScreenRect();
    const Rect hint = tutoTxt->rect.LocalToScreen(tutoTxt->Letters());
    std::vector<Rect> numbers = ClearOfTheScene::Enemies(2 * GiveWaySeconds);
    if (!isUnderTheRoom)
        std::ranges::move(ClearOfTheScene::Taken(true, false, GiveWaySeconds), std::back_inserter(numbers));
    const bool isOverANumber = std::ranges::any_of(
        numbers, [&](const Rect& number) { return number.Overlaps(plate) || number.Overlaps(hint); });
    group->alpha = MoveTowards(group->alpha, isOverANumber ? 0.f : 1.f, Time::UnscaledDelta() / GiveWaySeconds);
}

float ModeBanner::ScreenTop() const {
    return std::max(RectOf(object).ScreenRect().max.y, tutoTxt->rect.ScreenRect().max.y);
}

}  // namespace Gonflo
