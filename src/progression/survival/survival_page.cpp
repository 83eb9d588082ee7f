/*
 * Puts survival on the home screen, as a poster for the endless waves or as a SurvivalView for
 * runs, depending on the NEW_SURVIVAL switch. AddTo creates the page, and PointAtTab later finds
 * its tab by the shared name to attach the tutorial pointer and a badge.
 */
#include "progression/survival/survival_page.h"

#include "engine/ui/controls/paged_view.h"
#include "engine/ui/ui.h"
#include "frontend/sagamap/home_screen.h"
#include "frontend/screens/hud/hud_helpers.h"
#include "frontend/screens/offers/tutorial_pointers.h"
#include "frontend/widgets/tabs/navigation_button.h"
#include "progression/survival/survival_mode_manager.h"
#include "progression/survival/survival_poster.h"
#include "progression/survival/survival_view.h"
#include "startup/config/ab_test_handler.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo::SurvivalPage {
namespace {

// AddPage and Find must use the same name, because PointAtTab dereferences what Find returns
// without a test.
constexpr const char* TabName = "SurvivalMode";
constexpr int PointedOutFromLevel = 8;

void BuildEndlessWaves(Object& page) {
    Object& card = AddSurvivalPoster(page, "Each wave adds an enemy.\nHow long can you last?");
    // Starts the same level as a run does. With runs switched off IsPlayingRound is false, so no
    // round is handed to the spawner.
    Kit::Button(card, "PlayWaves", "Play")
        .At(Anchor::Bottom, 0, 180)
        .OnClick(page, &SurvivalModeManager::StartSurvivalStep);
}

}  // namespace

void AddTo(HomeScreen& home) {
    Object& page = home.AddPage({TabName, "Survival", "icons/spiky"});
    if (!ABTestHandlerSO::Instance().NEW_SURVIVAL) return BuildEndlessWaves(page);

    SurvivalView& view = SurvivalView::Build(page);
    // What is bought on another page can change the rewards.
    home.pages->pageChanged.Subscribe(view, [&view](int shown, int) {
        // Opens the view again on each return to the page, and ignores changes to other pages.
        if (shown == Number) view.Open();
    });
}

void PointAtTab(HomeScreen& home) {
    Object& face = *home.object.Find(TabName);
    SurvivalButtonTutorialUIRoot::AddTo(face.Require<Control>(), PointedOutFromLevel);
    // Says that a round can be played now.
    if (auto* tab = face.GetInParents<NavigationTab>())
        Kit::Badge(*tab->movingDock).Root().Add<HideWhenSurvivalDisabled>();
}

}  // namespace Gonflo::SurvivalPage
