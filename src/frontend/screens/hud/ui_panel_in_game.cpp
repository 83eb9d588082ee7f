/*
 * Assembles the level's HUD under one container and takes it from the level's loading to the start
 * of play. Loading the level scene shows the container; the first start of the game manager then
 * runs Setup, which either leaves the start to a button or waits for a touch that goes through
 * ForceStart. The flag alreadyShown keeps that to once per visit, and OnSceneLeft clears it for
 * the next. The bonus level's banner runs beside this, entering on its own event and leaving when
 * play starts.
 */
#include "frontend/screens/hud/ui_panel_in_game.h"

#include "engine/core/scenes.h"
#include "engine/input/gestures.h"
#include "framework/events/game_events.h"
#include "frontend/screens/hud/button_back_in_game.h"
#include "frontend/screens/hud/hud_layout.h"
#include "frontend/screens/hud/incremental_ui.h"
#include "frontend/screens/hud/stars_panel.h"
#include "frontend/screens/hud/texts/ui_text_best_score.h"
#include "frontend/screens/hud/ui_button_start.h"
#include "frontend/screens/hud/ui_panel_only_during_play.h"
#include "frontend/screens/hud/zone_progress_ui_controller.h"
#include "frontend/screens/menu_manager_settings.h"
#include "frontend/widgets/ui_bandeau_success_game_over.h"
#include "frontend/widgets/ui_tuto_container.h"
#include "minigames/menu/access_to_mini_games_badge_in_game.h"
#include "startup/config/constants.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float BonusBannerSeconds = 1;
constexpr float BonusGlintDistance = 2000;

}  // namespace

UIPanelInGame& UIPanelInGame::Build(Object& root) {
    using namespace HudLayout;
    auto& panel = root.Add<UIPanelInGame>();
    panel.container = UIPanelContainer::AddTo(root);
    Object& content = Kit::SafeArea(panel.container->object);
    panel.content = content;

    ZoneProgressUIController::Build(AddUi(content, "Rooms", Place::Top(0, TopRowY - 44).Size(300, 36)));
    UITextBestScore::Build(AddUi(content, "BestScore", Place::Top(0, SecondRowY).Size(260, 68)));
    panel.starsPanel = StarsPanel::Build(AddUi(content, "Stars", Place::Top(0, SecondRowY).Size(300, 90)));
    ButtonBackInGame::Build(AddUi(content, "BackInGame", Place::TopLeft(Margin + 60, SecondRowY).Size(120, 128)));
    IncrementalUI::Build(AddUi(content, "Upgrades"));
    UIPanelOnlyDuringPlay::Build(AddUi(content, "DuringPlay"));
    AccessToMiniGamesBadgeInGame::Build(AddUi(content, "MiniGamesAccess", MiniGamesBadge));
    UIButtonStart::Build(AddUi(content, "BeforePlay"));

    Object& banner = AddUi(content, "BonusBanner", Place::Center(0, 200).Size(880, 220));
    banner.transform.SetLocalAngle(5);
    panel.uiBandeauStartBonusLevel = UIBandeauSuccessGameOver::Build(banner, "");
    panel.uiBandeauStartBonusLevel->isBonusBandeauAtStart = true;
    // Inactive until its event comes, so OnGameHasStarted has no banner to send off in an ordinary
    // level.
    banner.SetActive(false);

    Framework::GameEvents& events = Framework::Events();
    events.gameHasStartedEvent.Listen(panel, &UIPanelInGame::OnGameHasStarted);
    events.showUIBonusBandeauEvent.Listen(panel, &UIPanelInGame::DOUIBonusLevelAnimATSTART);
    events.onGameManagerStarted.Listen(panel, &UIPanelInGame::OnGameManagerStarted);
    return panel;
}

void UIPanelInGame::Awake() {
    uiBandeauStartBonusLevel->imagePanel->SetTone(MenuManagerSettings::Instance().bonusLevelBandeauColor.AsTone());
    Scenes& scenes = Use<Scenes>();
    scenes.unloaded.Subscribe(*this, [this](int) { OnSceneLeft(); });
    // Ahead of the level's start, so that all under the container is there to hear of it.
    scenes.loaded.Subscribe(*this,
                            [this](int index) { index == SceneIndex::Level ? container->Show() : container->Hide(); });
}

// Undoes what a visit to the level leaves behind. A touch listener still waiting here would let a
// touch in the next scene start play.
void UIPanelInGame::OnSceneLeft() {
    alreadyShown = false;
    Use<Gestures>().touchDown.Unsubscribe(*this);
    uiBandeauStartBonusLevel->object.SetActive(false);
}

void UIPanelInGame::OnGameManagerStarted() {
    // Sets the flag and reads its old value in one step: the first call of a visit gets false and
    // goes on, a later one gets true and returns, so Setup doesn't subscribe to touches twice.
    if (std::exchange(alreadyShown, true)) return;
    Setup();
    container->Show();
}

void UIPanelInGame::Setup() {
    if (MenuManagerSettings::Instance().useButtonToStart) return UITutoContainer::Instance()->ForceHideTutoNoFade();
    UITutoContainer::Instance()->Show();
    // The block is read at each touch, not here, so a blocked touch leaves the listener in place
    // and the next unblocked one starts play.
    Use<Gestures>().touchDown.Subscribe(*this, [this](const Gesture&) {
        if (!blockTouchScreen) ForceStart();
    });
}

void UIPanelInGame::ForceStart() {
    // Dropped first, so that further touches during play don't raise the start again.
    Use<Gestures>().touchDown.Unsubscribe(*this);
    Framework::Events().onClickedStartButton.Raise();
    UITutoContainer::Instance()->Hide();
}

void UIPanelInGame::DOOnStart() {
    if (!MenuManagerSettings::Instance().IS_NOTHING()) ShowTuto();
}

void UIPanelInGame::ShowTuto() {
    if (!object.ActiveInTree()) UITutoContainer::Instance()->Show();
}

void UIPanelInGame::OnGameHasStarted(bool isStarted) {
    if (!isStarted) return;
    if (uiBandeauStartBonusLevel->object.ActiveInTree()) uiBandeauStartBonusLevel->Leave();
    // Also set here, so that a manager start that comes once play is under way doesn't set up the
    // wait for a touch.
    alreadyShown = true;
}

void UIPanelInGame::SetBandeauBonusText(std::string_view text) {
    uiBandeauStartBonusLevel->isBonusBandeauAtStart = false;
    uiBandeauStartBonusLevel->text->SetText(text);
}

void UIPanelInGame::DOUIBonusLevelAnimATSTART(bool showBonusBandeau) {
    // Taken away at once, without the exit that the start of play gives it.
    if (!showBonusBandeau) return uiBandeauStartBonusLevel->object.SetActive(false);
    starsPanel->Hide();
    container->Show();
    uiBandeauStartBonusLevel->Enter(BonusBannerSeconds, Ease::OutElastic, BonusGlintDistance);
}

}  // namespace Gonflo
