/*
 * Puts the calendar's button on the map and works out its badge at the start, after a claim, and
 * when the day of the event changes.
 */
#include "economy/rewards/calendar/daily_reward_widget.h"

#include "economy/rewards/calendar/daily_reward_controller.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {

DailyRewardWidget& DailyRewardWidget::Build(Object& root) {
    auto& widget = root.Add<DailyRewardWidget>();
    widget.button = Kit::SideWidget(root, "Calendar", "icons/calendar", Theme::Tone::Blue).OnClick(widget, [] {
        DailyRewardController::Instance()->Show();
    });
    root.SetActive(DailyRewardController::IsEnabled());
    return widget;
}

void DailyRewardWidget::Start() {
    RefreshIndicator();
    DailyRewardController::Instance()->onClaimReward.Subscribe(*this, &DailyRewardWidget::RefreshIndicator);
}

void DailyRewardWidget::Update() {
    // Compares the day on each update, so a day that turns over while the map is open changes the
    // badge without a claim.
    if (shownDay != DailyRewardController::DayOfEvent()) RefreshIndicator();
}

void DailyRewardWidget::RefreshIndicator() {
    shownDay = DailyRewardController::DayOfEvent();
    button->badge->object.SetActive(DailyRewardController::HasAnyRewardToClaim());
}

}  // namespace Gonflo
