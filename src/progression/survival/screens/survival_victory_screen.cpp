/*
 * Shows the prize of a finished run on a card with a trophy and a burst of particles. Build wires
 * the Claim button to the SurvivalView, so the screen itself grants nothing and changes no saved
 * state. Show fills in the prize on each opening before it plays the effects.
 */
#include "progression/survival/screens/survival_victory_screen.h"

#include "economy/rewards/daily/reward_dressing.h"
#include "engine/ui/ui.h"
#include "progression/survival/survival_mode_manager.h"
#include "progression/survival/survival_step.h"
#include "progression/survival/survival_view.h"
#include "theme/kit.h"
#include "theme/kit/pop_in.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {

SurvivalVictoryScreen& SurvivalVictoryScreen::Build(Object& root, SurvivalView& view) {
    auto& screen = root.Add<SurvivalVictoryScreen>();
    const auto card = Kit::Popup(root, "Victory!", {960, 1140}, Tone::Gold).At(Anchor::Center, 0, -30);
    screen.card = card.Root();
    Object& stage = AddUi(card, "Stage", Place::Top(0, -340));
    Kit::Sunburst(stage, 580, Palette::Gold.WithAlpha(0.45f));
    Kit::Icon(stage, "Trophy", "icons/trophy", 340);
    screen.burst = RewardDressing::AddBurst(stage);

    Kit::Body(card, "Text", "You survived all six rounds!").Size(800, 80).At(Anchor::Top, 0, -630);
    screen.survivalStep = SurvivalStep::Build(AddUi(card, "Prize", Place::Top(0, -770).Size(SurvivalStep::Size)));
    Kit::Button(card, "Claim", "Claim").At(Anchor::Bottom, 0, 160).OnClick(view, &SurvivalView::VictoryClaimPrize);
    screen.Hide();
    return screen;
}

void SurvivalVictoryScreen::Show() {
    Display();
    // The lists of rewards add up from step to step, so the last index, 5, carries what all six
    // steps have earned.
    survivalStep->InitAsPrize(SurvivalModeManager::StepCount - 1);
    Kit::PopIn(*card);
    burst->Play();
}

}  // namespace Gonflo
