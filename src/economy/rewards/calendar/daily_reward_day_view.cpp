/*
 * Draws one day of the calendar and lets the player claim it. `Build` lays out the parts for every
 * state at once, and `Refresh` then switches them on or off by what `DailyRewardController` says.
 * The view stores no state besides its day number, so it must be refreshed after a claim or a
 * change of date.
 */
#include "economy/rewards/calendar/daily_reward_day_view.h"

#include "economy/reward_haptic.h"
#include "economy/rewards/calendar/daily_reward_controller.h"
#include "engine/ui/ui.h"
#include "framework/localization/qz_localization_manager.h"
#include "theme/kit.h"
#include "theme/kit/pop_in.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr Tone Plain{Palette::Lilac, Palette::Lilac, Palette::Mist};
constexpr float ClaimedAlpha = 0.45f;

}  // namespace

DailyRewardDayView& DailyRewardDayView::Build(Object& root, int dayIndex) {
    auto& view = root.Add<DailyRewardDayView>();
    view.dayIndex = dayIndex;
    view.ground = Kit::Plate(root, "Ground", {}, Plain).Fill();
    view.ground->radius = 40;
    view.ground->lip = 10;
    view.ground->glossy = false;
    // Days count from 0 in the code and from 1 on the card.
    Kit::Text(root, "Day", fmt::format("{} {}", Translate("Day"), dayIndex + 1), Type::Plain(44))
        .Width(220)
        .At(Anchor::Top, 0, -40);

    // The rewards share one canvas group, so `Refresh` can fade them together and leave the day's
    // title and the claimed mark at full strength.
    Object& row = Kit::Row(root, "Rewards", 40).Fill({0, 70, 0, 110});
    view.rewards = row.Add<CanvasGroup>();
    for (const RewardData& reward : DailyRewardController::Instance()->GetRewardsFor(dayIndex)) {
        Object& single = AddUi(row, "Reward", Place::Center().Size(180));
        Kit::Icon(single, "Icon", "", 140).At(Anchor::Top, 0, -70)->SetSprite(reward.Texture());
        Kit::Text(single, "Count", std::to_string(reward.Count()), Type::Outlined(54))
            .Width(180)
            .At(Anchor::Bottom, 0, 34);
    }

    view.lockObject = Kit::Icon(root, "Lock", "glyphs/lock", 60, Palette::SoftInk).At(Anchor::Bottom, 0, 64).Root();
    view.claimedObject =
        Kit::Panel(root, "Claimed", Vec2(80), Palette::Green, Box::Round).At(Anchor::Bottom, 0, 66).Root();
    Kit::Icon(*view.claimedObject, "Check", "glyphs/check", 54);
    view.claimButton = Kit::Button(root, "Claim", Translate("CLAIM"))
                           .Size(216, 88)
                           .At(Anchor::Bottom, 0, 66)
                           .OnClick(view, &DailyRewardDayView::ClaimReward);
    // Widens the area that takes taps well beyond the drawn button, so the player need not hit the
    // button itself.
    view.claimButton->hitPadding = Insets(16, 200, 16, 16);
    // Must come last, as it uses the parts made above.
    view.Refresh();
    return view;
}

// If today is day 2, an unclaimed day 1 has a blue button, day 2 a gold ground and a green button,
// and day 3 a lock. Claimed wins over all of these. In the pause after the last day no ground is
// gold, and each unclaimed day keeps its blue button.
void DailyRewardDayView::Refresh() {
    const int today = DailyRewardController::DayOfEvent();
    const bool claimed = DailyRewardController::WasRewardClaimed(dayIndex);
    ground->tone = dayIndex == today ? Tone::Gold : Plain;
    rewards->alpha = claimed ? ClaimedAlpha : 1;
    lockObject->SetActive(today < dayIndex && !claimed);
    claimedObject->SetActive(claimed);
    claimButton->object.SetActive(dayIndex <= today && !claimed);
    claimButton->SetTone(dayIndex == today ? Tone::Green : Tone::Blue);
}

void DailyRewardDayView::ClaimReward() {
    DailyRewardController::Instance()->ClaimReward(dayIndex);
    PlayRewardHaptic();
    // Has to follow the claim, whose saved flag it reads, and come before `PopIn`, as it is what
    // makes the claimed mark active.
    Refresh();
    Kit::PopIn(*claimedObject);
}

}  // namespace Gonflo
