/*
 * Shows the seven day views on a card and follows `DailyRewardController` through two events.
 * `onInitialize` rebuilds the views, and `onDisplay` refreshes them and opens the panel. The popup
 * must therefore be subscribed before the controller initializes, or it would open with no days.
 */
#include "economy/rewards/calendar/daily_reward_pop_up.h"

#include "economy/rewards/calendar/daily_reward_controller.h"
#include "economy/rewards/calendar/daily_reward_day_view.h"
#include "economy/rewards/daily/reward_dressing.h"
#include "engine/ui/ui.h"
#include "framework/localization/qz_localization_manager.h"
#include "theme/kit.h"
#include "theme/kit/pop_in.h"

using namespace Engine;

namespace Gonflo {
namespace {

/// Over the home screen and the calendar's spotlight, and under the frame's screens.
constexpr int SortingOrder = 6000;
constexpr int Columns = 3;
constexpr Vec2 DaySize{264, 360};
constexpr float Gap = 22;

/// Two rows of three days, and the last day across the third row.
Place PlaceOf(int day) {
    const bool isLast = day == DailyRewardController::COUNT_OF_DAYS - 1;
    // Steps are 286 across and 382 down from the middle of the card. Day 0 lands at (-286, 382)
    // and day 4 at (0, 0). Day 6 sits at (0, -382) and is 3 * 286 - 22 = 836 wide, flush with the
    // rows above.
    const float x = isLast ? 0 : float(day % Columns - 1) * (DaySize.x + Gap);
    const float y = float(1 - day / Columns) * (DaySize.y + Gap);
    return Place::Center(x, y).Size(isLast ? Columns * (DaySize.x + Gap) - Gap : DaySize.x, DaySize.y);
}

}  // namespace

DailyRewardPopUp& DailyRewardPopUp::Build(Object& root) {
    auto& popup = root.Add<DailyRewardPopUp>();
    Kit::Canvas(root, SortingOrder);
    // Showing and hiding switch this panel, not the root that carries the component.
    popup.panel = Kit::Dim(root).Hidden().Root();
    RewardDressing::AddCoinCounter(Kit::SafeArea(*popup.panel));
    const auto card = Kit::Popup(*popup.panel, Translate("Daily rewards"), {940, 1290}).At(Anchor::Center, 0, -20);
    card->AddClose().clicked.Subscribe(popup, &DailyRewardPopUp::Hide);
    popup.card = card.Root();
    popup.daysParent = AddUi(card, "Days", Place::Center(0, -18));
    return popup;
}

void DailyRewardPopUp::Awake() {
    DailyRewardController& controller = *DailyRewardController::Instance();
    controller.onInitialize.Subscribe(*this, &DailyRewardPopUp::SpawnDays);
    controller.onDisplay.Subscribe(*this, &DailyRewardPopUp::Show);
}

void DailyRewardPopUp::SpawnDays() {
    // `Restart` initializes again during a run, so the old views go first, and the list with them,
    // as it would otherwise still refer to them.
    daysParent->DestroyChildren();
    days.clear();
    for (int day = 0; day < DailyRewardController::COUNT_OF_DAYS; ++day)
        days.emplace_back(DailyRewardDayView::Build(AddUi(*daysParent, "Day", PlaceOf(day)), day));
}

void DailyRewardPopUp::Show() {
    // The date or the claims may have changed since the views were built, so each is brought up to
    // date before the card appears.
    for (DailyRewardDayView* day : days) day->Refresh();
    panel->SetActive(true);
    Kit::PopIn(*card);
}

}  // namespace Gonflo
