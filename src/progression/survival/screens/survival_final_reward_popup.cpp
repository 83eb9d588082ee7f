/*
 * Serves two moments of a survival run with one popup: a defeat, with a choice to retry or give
 * up, and a wish to quit, with a choice to claim or go on. Build makes a group of buttons for
 * each, and Show turns on the one that fits and fills in the texts, the picture and the prize.
 * Decisions about the run go to the view.
 */
#include "progression/survival/screens/survival_final_reward_popup.h"

#include "engine/ui/ui.h"
#include "framework/audio/button_on_clicked_sound.h"
#include "progression/survival/survival_mode_manager.h"
#include "progression/survival/survival_step.h"
#include "progression/survival/survival_view.h"
#include "theme/kit.h"
#include "theme/kit/pop_in.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

// Both groups use these two places, which works because Show activates one group and turns the
// other off.
const Place MainButton = Place::Bottom(0, 290).Size(620, 160);
const Place SecondButton = Place::Bottom(0, 120).Size(440, 130);

}  // namespace

SurvivalFinalRewardPopup& SurvivalFinalRewardPopup::Build(Object& root, SurvivalView& view) {
    auto& popup = root.Add<SurvivalFinalRewardPopup>();
    Object& backdrop = Kit::Dim(root).Root();
    popup.backgroundButton = backdrop.Add<Button>();
    // A plain button, so it clicks as the kit's do.
    backdrop.Add<ButtonOnClickedSound>();
    popup.backgroundButton->clicked.Subscribe(popup, &SurvivalScreen::Hide);

    const auto card = Kit::Popup(root, "", {1000, 1140}).At(Anchor::Center, 0, -30);
    popup.card = card.Root();
    popup.title = card->title;
    popup.picture = Kit::Icon(card, "Picture", "", 250).At(Anchor::Top, 0, -250);
    popup.subTitle = Kit::Body(card, "SubTitle", "").Size(820, 140).At(Anchor::Top, 0, -465);
    popup.survivalStep = SurvivalStep::Build(AddUi(card, "Prize", Place::Top(0, -640).Size(SurvivalStep::Size)));

    Object& defeat = AddUi(card, "DefeatChoices");
    Kit::VideoButton(defeat, "Retry", "Try again").Placed(MainButton).OnClick(view, &SurvivalView::Continue);
    // The lambda holds the view by reference, so the view has to outlive this button.
    Kit::Button(defeat, "GiveUp", "Give up", Tone::Blue).Placed(SecondButton).OnClick(view, [&view] {
        view.GiveUp(false);
    });
    popup.defeatChoices = defeat;

    Object& quit = AddUi(card, "QuitChoices");
    Kit::Button(quit, "Claim", "Quit and claim", Tone::Gold).Placed(MainButton).OnClick(view, [&view] {
        view.GiveUp(true);
    });
    Kit::Button(quit, "Close", "Keep going").Placed(SecondButton).OnClick(popup, &SurvivalScreen::Hide);
    popup.quitChoices = quit;
    popup.Hide();
    return popup;
}

void SurvivalFinalRewardPopup::Show(bool isDefeat) {
    // A defeat shows the prize of the current step, quitting that of the step before: at step 3
    // these are 3 and 2.
    const int step = SurvivalModeManager::Instance()->CurrentStep() - (isDefeat ? 0 : 1);
    // Quitting at step 0 gives -1: there is no earlier step to show, so the popup doesn't open.
    if (step < 0) return;
    Display();
    // After a defeat a tap beside the card must not close the popup, or the player would have
    // chosen neither to retry nor to give up.
    backgroundButton->SetInteractable(!isDefeat);
    defeatChoices->SetActive(isDefeat);
    quitChoices->SetActive(!isDefeat);
    title->SetText(isDefeat ? "Oh no..." : "Are you sure?");
    subTitle->SetText(isDefeat ? "You are about to lose everything you've earned so far..."
                               : "You will only get this reward");
    picture->SetArt(isDefeat ? "icons/balloon_sad" : "icons/gift");
    survivalStep->InitAsPrize(step);
    Kit::PopIn(*card);
}

}  // namespace Gonflo
