/*
 * Draws the run as a ladder of steps above a row that holds either the choices or the cooldown
 * timer. Build creates the widgets once and leaves them hidden, and Show and the timer routine
 * then go through Refresh, which reads the saved state from SurvivalModeManager and keeps no copy
 * of it. Giving up is handed to the SurvivalView, while Play goes straight to the manager.
 */
#include "progression/survival/screens/survival_progress_screen.h"

#include "engine/ui/ui.h"
#include "progression/survival/survival_mode_manager.h"
#include "progression/survival/survival_step.h"
#include "progression/survival/survival_timer_label.h"
#include "progression/survival/survival_view.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

// The ladder climbs from the bottom: step 0 sits at -360, and step 5 at -360 + 5 * 160 = 440.
constexpr float FirstStepY = -360;
constexpr float StepPitch = 160;

}  // namespace

SurvivalProgressScreen& SurvivalProgressScreen::Build(Object& root, SurvivalView& view) {
    auto& screen = root.Add<SurvivalProgressScreen>();
    Kit::Ribbon(root, "Title", "Survival", Tone::Purple).Size(620, 140).At(Anchor::Center, 0, 610);
    for (int step = 0; step < SurvivalModeManager::StepCount; ++step) {
        const Place place = Place::Center(0, FirstStepY + StepPitch * float(step)).Size(SurvivalStep::Size);
        screen.steps.emplace_back(SurvivalStep::Build(AddUi(root, "Step", place)));
    }

    const auto choices = Kit::Row(root, "Choices", 16).Size(1000, 180).At(Anchor::Center, 0, -570);
    screen.buttonGiveUp = Kit::Button(choices, "GiveUp", "Give up", Tone::Blue)
                              .Size(360, 140)
                              .OnClick(view, &SurvivalView::DisplayFinalRewardPopUp)
                              .Root();
    screen.buttonOr = Kit::Heading(choices, "Or", "or").Width(100).Root();
    screen.buttonPlay = Kit::Button(choices, "PlayRound", "Play")
                            .Size(440, 170)
                            .OnClick(screen, &SurvivalModeManager::StartSurvivalStep)
                            .Root();
    screen.timerRoot = SurvivalTimerLabel::Build(AddUi(choices, "Timer", Place::Center())).object;
    screen.Hide();
    return screen;
}

void SurvivalProgressScreen::Show() {
    Display();
    Refresh();
    // Refresh has to come first, because it sets the timer active or not, and that is what is
    // tested here.
    if (timerRoot->ActiveSelf()) StartRoutine(TickTime());
}

void SurvivalProgressScreen::Refresh() {
    const SurvivalModeManager& run = *SurvivalModeManager::Instance();
    const bool isCooling = run.CooldownSecondsLeft() > 0;
    // Without a round won there is nothing to leave with, so at step 0 or with no run "Give up"
    // and "or" stay hidden.
    const bool canLeave = run.CurrentStep() > 0 && !isCooling;
    buttonOr->SetActive(canLeave);
    buttonGiveUp->SetActive(canLeave);
    buttonPlay->SetActive(!isCooling);
    timerRoot->SetActive(isCooling);

    const SurvivalModeManager::StepRewards rewards = run.GetCurrentRewardList();
    for (int step = 0; step < std::ssize(steps); ++step) steps[step]->Init(step, rewards[step]);
}

// Looks at the clock once a second, and refreshes once at the end to put the Play button in place
// of the timer.
Routine SurvivalProgressScreen::TickTime() {
    while (SurvivalModeManager::Instance()->CooldownSecondsLeft() > 0) co_await Seconds(1);
    Refresh();
}

}  // namespace Gonflo
