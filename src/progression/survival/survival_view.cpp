/*
 * Builds the survival screens under one root and shows the one that fits the run, whose state is
 * read from SurvivalModeManager and not kept here. The handlers that change the run do so first
 * and then call DisplayCurrentState, which hides every screen before it picks again. Coins are
 * sent flying before a run is ended or a victory claimed, because their amount is worked out from
 * the current step.
 */
#include "progression/survival/survival_view.h"

#include "economy/currency/old_generic_reward_animator.h"
#include "engine/ui/canvas/rect_transform.h"
#include "progression/survival/screens/survival_entry_screen.h"
#include "progression/survival/screens/survival_final_reward_popup.h"
#include "progression/survival/screens/survival_progress_screen.h"
#include "progression/survival/screens/survival_ticket_popup.h"
#include "progression/survival/screens/survival_victory_screen.h"
#include "progression/survival/survival_mode_manager.h"
#include "publisher/publisher.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr int FlyingCoinsPerStep = 3;

SurvivalModeManager& Run() {
    return *SurvivalModeManager::Instance();
}

}  // namespace

SurvivalView& SurvivalView::Build(Object& root) {
    auto& view = root.Add<SurvivalView>();
    view.entryScreen = SurvivalEntryScreen::Build(AddUi(root, "Entry"), view);
    view.progressScreen = SurvivalProgressScreen::Build(AddUi(root, "Progress"), view);
    view.victoryScreen = SurvivalVictoryScreen::Build(AddUi(root, "Victory"), view);
    view.finalRewardPopup = SurvivalFinalRewardPopup::Build(AddUi(root, "FinalReward"), view);
    view.ticketPopup = SurvivalTicketPopup::Build(AddUi(root, "TicketPopup"));
    return view;
}

void SurvivalView::Open() {
    // Comes before the step is read, or the screen of a stale run would be shown.
    Run().DropStaleRun();
    DisplayCurrentState();
}

void SurvivalView::DisplayCurrentState() {
    for (SurvivalScreen* screen : object.GetAllInChildren<SurvivalScreen>()) screen->Hide();
    const int step = Run().CurrentStep();
    if (step == SurvivalModeManager::NoRun) return entryScreen->Show();
    if (step == SurvivalModeManager::StepCount) return victoryScreen->Show();
    progressScreen->Show();
    // The popup lies over the progress screen, which stays shown. It gets true after a defeat and
    // false when the player asks to leave.
    if (Run().IsSurvivalDefeat()) finalRewardPopup->Show(true);
}

void SurvivalView::JoinSurvivalModeButtonClicked() {
    // Refused when the clock has been set back since the countdown ended, which then shows again.
    Run().Join();
    DisplayCurrentState();
}

void SurvivalView::LeaveSurvivalModeButtonClicked(bool confirmed) {
    if (!confirmed) return DisplayFinalRewardPopUp();
    Run().EndRun();
    DisplayCurrentState();
}

void SurvivalView::DisplayTicketPopup() {
    ticketPopup->Show();
}

void SurvivalView::DisplayFinalRewardPopUp() {
    finalRewardPopup->Show(false);
}

void SurvivalView::Continue() {
    Publisher::Instance().ShowRewardedVideo(*this, [this](bool watched) {
        // A video that was not earned leaves the defeat in place, and with it the popup's choice.
        if (!watched) return;
        Run().ClearDefeat();
        DisplayCurrentState();
    });
}

void SurvivalView::GiveUp(bool getReward) {
    if (getReward) {
        // Has to run before EndRun, as it reads the current step of the run that is being given
        // up.
        FlyCoins();
        Run().GiveCurrentReward();
    } else {
        Publisher::Instance().ShowInterstitial(*this);
    }
    Run().EndRun();
    DisplayCurrentState();
}

void SurvivalView::VictoryClaimPrize() {
    FlyCoins();
    Run().ClaimVictory();
    DisplayCurrentState();
}

void SurvivalView::FlyCoins() const {
    const int stepsWon = Run().CurrentStep();
    // With no step won there is no reward to show, and the index below would fall before the start
    // of the list.
    if (stepsWon < 1) return;
    const SurvivalModeManager::StepRewards rewards = Run().GetCurrentRewardList();
    OldGenericRewardAnimator::Flight flight;
    for (const DailyRewardRewardInfo& reward : rewards[stepsWon - 1])
        if (reward.type == REWARD_TYPE::GOLD) flight.qty += reward.Amount();
    // With 4 steps won, the gold entries of rewards[3] are summed into qty, and steps becomes 4 *
    // 3 = 12.
    flight.steps = stepsWon * FlyingCoinsPerStep;
    OldGenericRewardAnimator::AnimateCurrency(std::move(flight));
}

}  // namespace Gonflo
