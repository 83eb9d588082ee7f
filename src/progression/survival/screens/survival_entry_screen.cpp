/*
 * Builds the screen between two survival runs and switches it between a countdown and a join
 * button. Both groups are made under the same card, and TickTime shows one or the other depending
 * on CanJoin. Watching a video skips the wait and joins straight through the view.
 */
#include "progression/survival/screens/survival_entry_screen.h"

#include "engine/ui/ui.h"
#include "progression/survival/survival_mode_manager.h"
#include "progression/survival/survival_poster.h"
#include "progression/survival/survival_ticket_counter.h"
#include "progression/survival/survival_timer_label.h"
#include "progression/survival/survival_view.h"
#include "publisher/publisher.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {

SurvivalEntryScreen& SurvivalEntryScreen::Build(Object& root, SurvivalView& view) {
    auto& screen = root.Add<SurvivalEntryScreen>();
    screen.survivalView = view;
    Object& card = AddSurvivalPoster(root, "Six rounds full of enemies.\nEach win adds to your prize!");
    screen.victoryCount = Kit::Pill(card, "Victories", "icons/trophy").At(Anchor::Top, 10, 165);
    // Nothing spends a ticket, so only testers are offered one.
    if (Publisher::Instance().IsDebugPanelEnabled())
        SurvivalTicketCounter::Build(AddUi(card, "TicketCounter", Place::TopRight(-110, 165)), view);

    screen.joinRoot = AddUi(card, "JoinRoot");
    Kit::Button(*screen.joinRoot, "Join", "Join")
        .At(Anchor::Bottom, 0, 180)
        .OnClick(view, &SurvivalView::JoinSurvivalModeButtonClicked);

    screen.timerRoot = AddUi(card, "TimerRoot");
    SurvivalTimerLabel::Build(AddUi(*screen.timerRoot, "Timer", Place::Bottom(0, 285)));
    Kit::VideoButton(*screen.timerRoot, "Skip", "Join now")
        .Size(600, 160)
        .At(Anchor::Bottom, 0, 135)
        .OnClick(screen, &SurvivalEntryScreen::SkipTimerClicked);
    screen.Hide();
    return screen;
}

void SurvivalEntryScreen::Show() {
    Display();
    // Read at each showing, since the number can have changed since the screen was built.
    victoryCount->SetValue(SurvivalModeManager::Instance()->NbSurvivalVictory());
    StartRoutine(TickTime());
}

// Asks once a second, so the join button can appear up to about a second after CanJoin turns true.
// If it is true from the start, the loop never waits and the join group replaces the timer at
// once.
Routine SurvivalEntryScreen::TickTime() {
    joinRoot->SetActive(false);
    timerRoot->SetActive(true);
    while (!SurvivalModeManager::Instance()->CanJoin()) co_await Seconds(1);
    joinRoot->SetActive(true);
    timerRoot->SetActive(false);
}

void SurvivalEntryScreen::SkipTimerClicked() {
    Publisher::Instance().ShowRewardedVideo(*this, [this](bool watched) {
        // A video that wasn't watched to its reward leaves the countdown as it was.
        if (!watched) return;
        // The cooldown is lifted before the view is asked to join, so the request doesn't arrive
        // during the wait.
        SurvivalModeManager::Instance()->SkipCooldown();
        survivalView->JoinSurvivalModeButtonClicked();
    });
}

}  // namespace Gonflo
