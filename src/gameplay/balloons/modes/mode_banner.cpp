#include "gameplay/balloons/modes/mode_banner.h"

#include "engine/tween/animator.h"
#include "engine/tween/ease.h"
#include "framework/localization/qz_localization_manager.h"
#include "gameplay/balloons/modes/in_game_modes_controller.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr const char* ShowClip = "show";
/// On the room's floor, between the tips above and the boosters below.
constexpr float BannerY = -665;

}  // namespace

ModeBanner& ModeBanner::Build(Object& root, Look look) {
    RectOf(root).SetPlace(Place::At(Anchor::Center, 0, BannerY).Size(640, 140));
    ModeBanner& banner = root.Add<ModeBanner>();
    if (look == Look::Classic) {
        Kit::Plate(root, "Plate", {640, 140}, Tone::Purple);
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
    banner.tutoTxt = Kit::Text(root, "Hint", "", Type::Outlined(TypeSize::Body)).At(Anchor::Top, 0, 66);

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
    anim->SetTrigger(ShowClip);
}

void ModeBanner::SetInfo(std::string_view info) {
    infoTxt->SetText(info);
}

float ModeBanner::ScreenTop() const {
    return std::max(RectOf(object).ScreenRect().max.y, tutoTxt->rect.ScreenRect().max.y);
}

}  // namespace Gonflo
