/*
 * Adds the side-column entry for the daily reward and sends its tap one of two ways by an A/B
 * flag: to the wheel, or to the chest with the home canvases switched off until the chest calls
 * back. Start settles whether the entry and its hand are there, while Update keeps the badge
 * current. The wheel manager must be injected before Start, which uses it whichever way the tap
 * leads.
 */
#include "economy/rewards/daily/daily_reward_button.h"

#include "economy/currency/reward_manager.h"
#include "economy/rewards/chest/daily_reward_manager.h"
#include "economy/rewards/wheel/daily_reward_wheel_manager.h"
#include "engine/ui/ui.h"
#include "framework/injection/di_container.h"
#include "frontend/screens/menu_manager.h"
#include "frontend/screens/top_bar/top_border_handler.h"
#include "frontend/widgets/pointing_hand.h"
#include "frontend/widgets/tabs/navigation_buttons_handler.h"
#include "startup/config/ab_test_handler.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {
namespace {

bool LeadsToWheel() {
    return ABTestHandlerSO::Instance().NEW_DAILY_REWARDS;
}

void ShowHomeCanvases(bool shown) {
    MenuManager::CANVAS().SetEnabled(shown);
    RewardManager::Instance()->object.Require<Canvas>().SetEnabled(shown);
    TopBorderHandler::Instance()->canvas->SetEnabled(shown);
    // The tabs may be missing; the other canvases have to exist whenever this runs.
    if (const auto tabs = MultiTabCanvasScript::Instance()) tabs->canvas->SetEnabled(shown);
}

}  // namespace

DailyrewardButton& DailyrewardButton::Build(Object& root) {
    auto& entry = root.Add<DailyrewardButton>();
    entry.button = Kit::SideWidget(root, "DailyReward", LeadsToWheel() ? "icons/wheel" : "icons/chest",
                                   LeadsToWheel() ? Theme::Tone::Purple : Theme::Tone::Gold)
                       .OnClick(entry, &DailyrewardButton::OnButtonClicked);
    entry.tutorialHand = AddPointingHand(root);
    return entry;
}

void DailyrewardButton::Inject(Framework::Injector& in) {
    in(dailyRewardWheelManager);
}

void DailyrewardButton::Start() {
    // Before the tutorial, a free spin shows the entry with the hand, and no free spin hides it
    // all. Once the tutorial is done the entry stays, without the hand, even with no spin left.
    const bool done = DailyRewardWheelManager::DailyRewardFreeTutorialDone();
    const bool free = dailyRewardWheelManager->FreeSpinAvailable();
    tutorialHand->SetActive(free && !done);
    object.SetActive(done || free);
}

// The badge promises what a tap opens: only the prize wheel takes spin tickets.
void DailyrewardButton::Update() {
    bool isDue = DailyRewardManager::Instance()->IsRewardAvailable();
    if (LeadsToWheel())
        isDue = ABTestHandlerSO::Instance().NEW_SPINNING_WHEEL ? dailyRewardWheelManager->IsSpinAvailable()
                                                               : dailyRewardWheelManager->FreeSpinAvailable();
    button->badge->object.SetActive(isDue);
}

void DailyrewardButton::OnButtonClicked() {
    tutorialHand->SetActive(false);
    // Leaves before the home canvases are touched; only the chest needs them hidden and brought
    // back.
    if (LeadsToWheel()) return dailyRewardWheelManager->OpenDailyRewardWheel();
    ShowHomeCanvases(false);
    DailyRewardManager::Instance()->FirstShow([] { ShowHomeCanvases(true); });
}

}  // namespace Gonflo
