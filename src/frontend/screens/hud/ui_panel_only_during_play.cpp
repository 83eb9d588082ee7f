/*
 * Builds the level caption and the booster row that show during play, and switches their container
 * by game events: hidden when built and at each start of the game manager, then shown or hidden as
 * play starts or ends.
 */
#include "frontend/screens/hud/ui_panel_only_during_play.h"

#include "economy/boosters/booster_button_controller.h"
#include "framework/events/game_events.h"
#include "frontend/screens/hud/over_the_travelling_scene.h"
#include "frontend/screens/hud/texts/level_label.h"
#include "startup/ads/bottom_banner_helper.h"
#include "startup/config/global_variables.h"
#include "startup/feature_switches.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {

UIPanelOnlyDuringPlay& UIPanelOnlyDuringPlay::Build(Object& root) {
    auto& panel = root.Add<UIPanelOnlyDuringPlay>();
    panel.container = UIPanelContainer::AddTo(root);
    LevelLabel::AddToHud(panel.container->object).Add<LevelInPlaySwitch>();

    Object& foot = AddUi<BottomBannerHelper>(panel.container->object, "Foot", Place::BottomBar(300)).object;
    panel.buttonsRect = Kit::Group(foot, "Boosters").Size(700, 190).At(Anchor::Top, 0, -175).Rect();
    BoosterButtonController::BuildRow(panel.buttonsRect->object);
    // The camera lifts the rooms under them in a climb, and to show the chest once the last lock breaks.
    OverTheTravellingScene::AddTo(panel.buttonsRect->object);
    panel.container->Hide();

    // Hides what an earlier level may have left showing, until play starts again.
    Framework::Events().onGameManagerStarted.Listen(panel, [&panel] { panel.container->Hide(); });
    Framework::Events().gameHasStartedEvent.Listen(panel, &UIPanelOnlyDuringPlay::OnGameHasStarted);
    return panel;
}

void UIPanelOnlyDuringPlay::OnGameHasStarted(bool started) {
    // The && binds before the ?:, so a mini-game's start takes the Hide branch just as the end of
    // play does.
    started && !GlobalVariables::Instance().IsMiniGameMode() ? container->Show() : container->Hide();
}

}  // namespace Gonflo
