/*
 * Builds the wheel from fixed parts and one turning disc, which draws its own face and pegs and
 * carries the icons, amounts and shade as children. SetAngle turns that disc alone, so the rim,
 * hub, pointer and burst, which belong to the root, stay where they are. Wedge angles follow from
 * the size of `wedges`, which Build sets once. During a spin the caller moves the angle and kicks
 * the pointer; afterwards it highlights the winner and later clears the shade.
 */
#include "economy/rewards/wheel/wheel_disc.h"

#include "economy/rewards/daily/reward_dressing.h"
#include "engine/render/batch/batch.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_tweens.h"
#include "framework/tweens/mb_render_tweens.h"
#include "framework/tweens/mb_transform_tweens.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr float Radius = WheelDisc::Diameter / 2;
constexpr float FaceRadius = Radius - 46;
constexpr float PegRadius = 13;
constexpr float ShadeAlpha = 0.7f;
constexpr float ShadeSeconds = 0.5f;
constexpr float FlipDegrees = 20;
constexpr float FlipSeconds = 0.1f;
/// An amount's box is this many of its ems high: its letters, outline and descenders with them, reach below a line's
/// height, and a wedge turned on its side measures them across.
constexpr float AmountEms = 1.5f;

/// Every other wedge has a colour.
Color ColorOf(int wedge) {
    constexpr Color Hues[] = {Color::Hex(0xff8fb1), Color::Hex(0x6cc6ff), Color::Hex(0xa88bff), Color::Hex(0x74dd7c)};
    return wedge == 0 ? Palette::Yellow : Hues[(wedge / 2 - 1) % std::ssize(Hues)];
}

}  // namespace

WheelDisc& WheelDisc::Build(Object& root, int wedgeCount) {
    Kit::Sunburst(root, 1700);
    Kit::Panel(root, "Lip", Vec2(Diameter), Tone::Gold.lip, Box::Round).At(Anchor::Center, 0, -18);
    Kit::Panel(root, "Rim", Vec2(Diameter), Color::White, Box::Round)->Gradient(Tone::Gold.top, Tone::Gold.bottom);

    WheelDisc& disc = *Kit::Add<WheelDisc>(root, "Disc", Vec2(Diameter));
    // Has to come before the loop, since WedgeAngle divides by the size of this vector.
    disc.wedges.resize(wedgeCount);
    // Twelve wedges get icons of 125; the cap of 156 applies to nine wedges or fewer.
    const float iconSize = std::min(1500.f / float(wedgeCount), 156.f);
    for (int index = 0; index < wedgeCount; ++index) {
        Object& wedge = AddUi(disc.object, "Wedge");
        // The wedge object sits at the disc's centre and is turned as a whole, so its icon and
        // amount need only a height. Wedge 3 of 12 is turned by -90 degrees and lies on the right.
        wedge.transform.SetLocalAngle(-float(index) * disc.WedgeAngle());
        const float iconY = FaceRadius - 26 - iconSize / 2;
        const float amountSize = iconSize * 0.42f;
        disc.wedges[index] = {Kit::Icon(wedge, "Icon", "", iconSize).At(Anchor::Center, 0, iconY),
                              Kit::Text(wedge, "Amount", "", Type::Outlined(amountSize))
                                  .Width(iconSize * 0.9f)
                                  .Height(amountSize * AmountEms)
                                  .At(Anchor::Center, 0, iconY - iconSize * 0.76f)};
    }
    disc.shade = Kit::Panel(disc.object, "Shade", Vec2(2 * FaceRadius), Palette::Ink.WithAlpha(0), Box::Round);
    // Leaves a gap one wedge wide: with 12 wedges the shade covers 330 degrees. Highlight turns
    // the gap to the winning wedge.
    disc.shade->fillAmount = 1 - 1 / float(wedgeCount);
    auto& dusk = disc.shade->object.Add<MBTweenColor>();
    dusk.startColor = Palette::Ink.WithAlpha(0);
    dusk.endColor = Palette::Ink.WithAlpha(ShadeAlpha);
    dusk.duration = ShadeSeconds;
    dusk.ignoreTimeScale = true;
    dusk.UseEase(Ease::OutQuad);
    disc.shading = dusk;

    Kit::Icon(root, "Hub", "icons/coin", 170);
    const Place pin = Place::Center(0, Radius + 10).Size(130).Pivot({0.5f, 0.68f});
    disc.flipper = Kit::Icon(root, "Pointer", "icons/wheel_pointer").Placed(pin).Root();
    auto& kick = disc.flipper->Add<MBTweenRotation>();
    kick.endRotation = {0, 0, -FlipDegrees};
    kick.duration = FlipSeconds;
    kick.ignoreTimeScale = true;
    kick.UseEase(Ease::OutQuad);
    // Reaching the end state sends the pointer back, so one Flip makes the whole kick and return.
    kick.onEndStateSet.Subscribe(kick, [&kick] { kick.SetBeginState(); });
    disc.flipperKick = kick;
    // Placed on the root at the top of the face, where the winning wedge comes to rest, so the
    // burst needs no move for a different prize.
    disc.burst = RewardDressing::AddBurst(AddUi(root, "Prize", Place::Center(0, FaceRadius - 100)));
    return disc;
}

void WheelDisc::SetWedge(int index, const Sprite& icon, std::string_view text) {
    wedges.at(index).icon->SetSprite(icon);
    wedges.at(index).text->SetText(text);
}

void WheelDisc::SetAngle(float degrees) {
    angle = degrees;
    transform.SetLocalAngle(degrees);
}

void WheelDisc::Flip() {
    flipperKick->SetEndState();
}

void WheelDisc::Highlight(int index) {
    // The shade starts at the far edge of the lit wedge and runs round to its near edge. For wedge
    // 2 of 12 it starts at 75 degrees, which leaves 45 to 75 open. As a child of the disc it is
    // measured from wedge 0, whatever the wheel's angle.
    shade->arcStart = (float(index) + 0.5f) * WedgeAngle();
    // Only the first wedge to light up brings the shade in; the later ones just move its gap.
    if (!shading->IsRunning() && !shading->IsInEndState()) shading->SetEndState();
    Tweens::PunchScale(wedges.at(index).icon->transform, Vec3(0.35f), ShadeSeconds, 5).Unscaled();
    burst->Play();
}

void WheelDisc::ClearHighlight() {
    shading->SetBeginStateImmediately();
}

void WheelDisc::Draw(Batch& batch) const {
    const int count = int(wedges.size());
    // The edge where a wedge begins, in degrees counter-clockwise from the right. Wedge 0 is
    // centred on 90, so with 12 wedges it begins at 105 and its arc sweeps 30 degrees clockwise to
    // 75.
    const auto edgeOf = [this](int wedge) { return 90 - (float(wedge) - 0.5f) * WedgeAngle(); };
    batch.DrawCircle({}, FaceRadius + 8, Tone::Gold.lip);
    batch.DrawCircle({}, FaceRadius, Palette::Paper);
    // Odd wedges keep the paper colour drawn beneath. The colours alternate all the way round only
    // for an even count.
    for (int wedge = 0; wedge < count; wedge += 2)
        batch.DrawArc({}, {ColorOf(wedge), FaceRadius, FaceRadius, edgeOf(wedge), -WedgeAngle()});
    for (int wedge = 0; wedge < count; ++wedge) {
        // Pegs stand on the borders between wedges, so one passes the pointer just as the wedge
        // under it changes.
        const Vec2 peg = DirectionAt(edgeOf(wedge)) * (Radius - 20);
        batch.DrawCircle(peg, PegRadius + 3, Tone::Gold.lip);
        batch.DrawCircle(peg, PegRadius, Color::White);
    }
}

}  // namespace Gonflo
