/*
 * Draws half a ring of weighted slices and swings an arrow over it while the component is enabled,
 * until a choice stops it. Building records where each slice ends, and each step of the arrow
 * looks its angle up among those ends to refresh the claim button's multiplier and coin total.
 * Without a RewardManager, enabling leaves the texts and the arrow as they were.
 */
#include "economy/rewards/level_end/ui_claim_wheel.h"

#include "economy/currency/reward_manager.h"
#include "economy/rewards/level_end/claim_buttons.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui.h"
#include "framework/localization/qz_localization_manager.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr float Radius = 350;
constexpr float Band = 170;
constexpr float Rim = 16;
constexpr float SwingSeconds = 0.75f;

/// Its angles count clockwise from the left end.
void AddArc(Object& parent, Color color, float from, float degrees, float margin = 0) {
    // The margin widens the box by twice itself and thickens the ring as much, so the rim stands
    // out 16 on both the outer and the inner edge.
    Box& arc = *Kit::Panel(parent, "Arc", Vec2(2 * (Radius + margin)), color, Box::Round);
    arc.Ring(Band + 2 * margin);
    arc.arcStart = from - 90;
    arc.fillAmount = degrees / 360;
}

}  // namespace

UIClaimWheel& UIClaimWheel::Build(Object& root, Pie pie) {
    auto& wheel = root.Add<UIClaimWheel>();
    wheel.pie = std::move(pie);
    Object& pieParent = AddUi(root, "Pie", Place::Center(0, 40));
    wheel.BuildPie(pieParent);

    // The pointer's picture points down, and the arrow's angle counts from the right.
    wheel.arrow = AddUi(pieParent, "Arrow", Place::Center());
    Kit::Icon(*wheel.arrow, "Pointer", "icons/wheel_pointer", 190)
        .At(Anchor::Center, 110, 0)
        ->transform.SetLocalAngle(90);

    wheel.buttonClaimXX =
        UIButtonClaimWheel::Build(AddUi(root, "Multiplied", Place::Center(0, -140).Size(820, 170)), "ClaimMultiplied");
    wheel.buttonClaimXX->button->SetIcon(ChunkyButton::VideoIcon);
    wheel.buttonClaimX1 =
        UIButtonClaimWheel::Build(AddUi(root, "Plain", Place::Center(0, -320).Size(420, 140)), "Claim");
    wheel.buttonClaimX1->button->SetTone(Tone::Blue);
    return wheel;
}

void UIClaimWheel::BuildPie(Object& pieParent) {
    float sum = 0;
    for (const Slice& slice : pie.slices) sum += slice.ratio;
    // From 3 degrees before the left end to 3 past the right one, so the rim shows at the flat
    // ends too.
    AddArc(pieParent, Color::White, -3, 186, Rim);

    float total = 0;
    for (const Slice& slice : pie.slices) {
        // Ratios of 1, 2 and 1 give 45, 90 and 45 degrees, and `angles` becomes 45, 135, 180.
        const float degrees = 180 * slice.ratio / sum;
        // One end is stored per pass, so the size of `angles` is this slice's index. That holds
        // only if it starts out empty.
        const Color color = pie.colors.empty() ? Palette::Gold : pie.colors[angles.size() % pie.colors.size()];
        AddArc(pieParent, color, total, degrees);
        const Vec2 middle = DirectionAt(180 - total - degrees / 2) * (Radius - Band / 2);
        Kit::Heading(pieParent, "Multiplier", TextOf(slice.multiplier))
            .Width(130)
            .At(Anchor::Center, middle.x, middle.y);
        angles.push_back(total += degrees);
    }
}

std::string UIClaimWheel::TextOf(int multiplier) const {
    return fmt::format("{}{}{}", pie.prefix, multiplier, pie.suffix);
}

int UIClaimWheel::GetBonusCoef(float angle) const {
    // The last end is left out of the search, so rounding in the sums can't give an index past the
    // last slice. With ends at 45, 135 and 180, an arrow at 90 gives 1, and one at 0 gives 2.
    return int(std::upper_bound(angles.begin(), angles.end() - 1, 180 - angle) - angles.begin());
}

void UIClaimWheel::OnEnable() {
    const RewardManager* rewards = RewardManager::Instance();
    if (!rewards) return;
    MovePanel(true);
    SetButtonsInteractable(true);
    // Has to be set before the arrow is pointed, since that writes the multiplied total.
    coinEarnTotal = rewards->coinsEarned;
    buttonClaimX1->button->SetText(fmt::format("+{}  <sprite name=\"CoinUI\">", coinEarnTotal));
    PointArrow(180);
    Tweens::Value(*this, 180, 0, SwingSeconds, [this](float angle) { PointArrow(angle); })
        .SetEase(Ease::InSine)
        .SetLoops(Tween::Forever, LoopType::Yoyo);
}

void UIClaimWheel::OnDisable() {
    MovePanel(false);
    Tweens::Kill(*this);
}

void UIClaimWheel::PointArrow(float angle) {
    arrowAngle = angle;
    arrow->transform.SetLocalAngle(angle);
    buttonClaimXX->button->SetText(fmt::format("{}<size=+10> {}</size>", Translate("CLAIM"), TextOf(Multiplier())));
    // Widened before multiplying, so a large total doesn't overflow an int.
    buttonClaimXX->SetCoinText(fmt::format("{}   <sprite=0>", std::int64_t(coinEarnTotal) * Multiplier()));
}

int UIClaimWheel::OnClick() {
    // The last step's angle stays in `arrowAngle`, so the multiplier given is the one the button
    // shows.
    Tweens::Kill(*this);
    return Multiplier();
}

void UIClaimWheel::StopAllButtons(bool stopArrow) {
    if (stopArrow) Tweens::Kill(*this);
    SetButtonsInteractable(false);
}

void UIClaimWheel::SetButtonsInteractable(bool interactable) {
    buttonClaimXX->button->SetInteractable(interactable);
    buttonClaimX1->button->SetInteractable(interactable);
}

void UIClaimWheel::MovePanel(bool aside) {
    const struct {
        RectTransform* rect;
        float asideY;
        float defaultY;
    } parts[] = {{bgToMove, 1294.3f, 1030}, {txtNumberToMove, 1332, 1068}, {txtCollectedToMove, 1245, 981.8f}};
    for (const auto& [rect, asideY, defaultY] : parts) {
        if (!rect) continue;
        // Only the way aside touches visibility; the way back restores the height and doesn't
        // activate the part.
        if (aside) rect->object.SetActive(false);
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, aside ? asideY : defaultY});
    }
}

}  // namespace Gonflo
