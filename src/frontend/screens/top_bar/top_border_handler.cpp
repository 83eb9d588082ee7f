/*
 * Builds the bar over levels and maps, and decides whether its top left corner holds the home
 * button, the back button or the settings gear. Build lays out the widgets and listens to the
 * game's events; after that, scene loads, level starts and ends, and the mini-game panel switch
 * the widgets on and off. Each scene load also hands the bar's texts to that scene's moves
 * counter, if it has one. A press on home goes from OnHomeClicked through HomeClicked and
 * LeavingLevel to MyIntyersitialComeBack, which picks the scene to load.
 */
#include "frontend/screens/top_bar/top_border_handler.h"

#include "frontend/screens/hud/over_the_travelling_scene.h"

#include "economy/boosters/ui_booster.h"
#include "economy/currency/coin_ui_parent.h"
#include "economy/reward_haptic.h"
#include "engine/storage/prefs.h"
#include "engine/ui/ui.h"
#include "framework/events/game_events.h"
#include "framework/utility/scene/qz_scene_manager.h"
#include "frontend/sagamap/saga_map_manager.h"
#include "frontend/screens/hud/hud_layout.h"
#include "frontend/screens/leaving_level.h"
#include "frontend/screens/top_bar/grid_top_left_set_canvas_order.h"
#include "frontend/widgets/qz_localize.h"
#include "frontend/widgets/scenes/scene_helpers.h"
#include "gameplay/flow/manager/level_plan.h"
#include "gameplay/flow/manager/next_scene.h"
#include "gameplay/flow/moves/canvas_move.h"
#include "gameplay/flow/score/current_level.h"
#include "gameplay/flow/score/forced_level.h"
#include "gameplay/timed/time_level_counter.h"
#include "minigames/menu/mini_games_manager.h"
#include "progression/lives/life_energy_controller.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/constants.h"
#include "startup/config/global_variables.h"
#include "startup/feature_switches.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr const char* TutorialDoneKey = "ZendralSagaStartTutorielDone";

constexpr Vec2 MovesSize{190, 128};
/// The moves counter's holder sinks by this much, which brings the height that the cohort's switch sets into the row.
constexpr float MovesHolderDrop = 14;

bool IsHomeUnlocked() {
    return CurrentLevel::Get() >= TopBorderHandler::UnlockLvl();
}

}  // namespace

TopBorderHandler& TopBorderHandler::Build(Object& root) {
    using namespace HudLayout;
    auto& bar = root.Add<TopBorderHandler>();
    bar.canvas = root.Add<Canvas>();
    Object& content = Kit::SafeArea(root);
    bar.content = content;
    // In a level the rooms' padlocks pass up under the bar in the opening pan and the climbs, and the chest as the
    // camera trails the balloons into it.
    OverTheTravellingScene::AddTo(content);

    // It reaches up behind a notch.
    Object& band =
        AddUi<Box>(content, "Background", Place::TopBar(TopBarHeight).Inset({0, -300, 0, 0}), Palette::Header).object;

    const Place corner = Place::TopLeft(Margin + 60, TopRowY).Size(120, 128);
    bar.button =
        Kit::IconButton(content, "Home", "glyphs/home").Placed(corner).OnClick(bar, &TopBorderHandler::OnHomeClicked);
    bar.mainMenuButton = bar.button->object;
    bar.backButton = Kit::IconButton(content, "Back", "glyphs/back")
                         .Placed(corner)
                         .OnClick(bar, &TopBorderHandler::OnBackButtonClicked)
                         .Root();
    bar.settingsMenu = AddUi(content, "SettingsMenu", corner);
    bar.settingsGrid = GridTopLeftSetCanvasOrder::Build(*bar.settingsMenu);

    // Needs `content`, set above, and stores `movesCounter`, which the screens switch further down
    // dereferences. It has to stay between the two.
    bar.AddMovesCounter();
    bar.timeLevelCounter = TimeLevelCounter::Build(content, root);
    bar.uiBoostersParent = Kit::Row(content, "Boosters", 12).Placed(BoosterCounters).Root();
    UIBooster::AddAll(*bar.uiBoostersParent);
    Object& coins = AddUi(content, "Coins", Place::TopRight(-Margin - 140, TopRowY).Size(280, 88));
    bar.coinDestination = CoinUiParent::Build(coins).destination;

    auto& variant = root.Add<TopBorderScreensSwitch>();
    variant.background = band;
    variant.movesContainer = RectOf(*bar.movesCounter);

    Framework::GameEvents& events = Framework::Events();
    events.sagaMapEvent.Listen(bar, &TopBorderHandler::OnSagaMap);
    events.onGameManagerStarted.Listen(bar, &TopBorderHandler::OnManagerStart);
    events.onClickedReviveButtonAtGameOver.Listen(bar, &TopBorderHandler::OnRevive);
    events.onLevelEndStart.Listen(bar, &TopBorderHandler::OnLevelEndStarted);
    // Both events that end a level lead to the same handler. It may run twice for one level, which
    // does no harm, as it only switches the button off.
    events.levelCompletedEvent.Listen(bar, [&bar](int, bool, int) { bar.OnLevelEndStarted(); });
    return bar;
}

void TopBorderHandler::AddMovesCounter() {
    using namespace HudLayout;
    Object& holder = AddUi(*content, "MovesHolder", Place::Fill({0, MovesHolderDrop, 0, 0}));
    // The home button spans Margin to Margin + 120. Half the panel's width, 95, is added to Margin
    // + 140 to place its centre, which leaves a gap of 20 between them. The drop added to TopRowY
    // cancels the one that lowers the holder's top, so the panel still lines up with the row.
    Object& panel = Kit::Panel(holder, "Moves", MovesSize)
                        .At(Anchor::TopLeft, Margin + 140 + MovesSize.x / 2, TopRowY + MovesHolderDrop);
    movesCounter = panel;
    panel.Add<LaidOutFace>().what = "the moves";
    // The rooms' padlocks pass up under it in a climb. Spent once the last lock breaks: the chest rises up under it.
    OverTheTravellingScene::AddTo(panel, OverTheTravellingScene::Kind::SpentAtTheEnd);
    Kit::Text(panel, "Caption", "MOVES", Type::Plain(32, Color::White))
        .Width(160)
        .At(Anchor::Top, 0, -28)
        .Root()
        .Add<QZLocalize>();
    textNumberOfMove =
        Kit::Text(panel, "Count", "", Type::Plain(76, Color::White)).Width(160).At(Anchor::Bottom, 0, 46);
    textNumberOfMove->object.Add<ResetMenuManagerElementSceneLoaded>();
    // A move that arrives swells the count to twice its size, out of its pill, for a tenth of a second.
    auto& pulse = textNumberOfMove->object.Add<DeclaredOverlap>();
    pulse.overAnything = true;
    pulse.SetEnabled(false);

    Object& below = AddUi(panel, "Loss", Place::Bottom(0, -36));
    fallingText = Kit::Text(below, "Text", "", Type::Outlined(72, Palette::Red, Color::White)).Width(160);
    fallingTextCanvasGroup = fallingText->object.Add<CanvasGroup>();
}

void TopBorderHandler::Awake() {
    // A scene whose index is SagaMap or higher counts as a map, so the order of the values in
    // SceneIndex decides what the bar shows.
    Use<Scenes>().loaded.Subscribe(*this, [this](int index) {
        OnSagaMap(index >= SceneIndex::SagaMap);
        ServeMovesCounter();
    });
}

void TopBorderHandler::ServeMovesCounter() {
    // Done before the test for a moves counter, so that a loss still fading when the last scene
    // went is hidden even in a scene without one.
    fallingTextCanvasGroup->alpha = 0;
    CanvasMove* moves = CanvasMove::Instance();
    if (!moves) return;
    moves->textNumberOfMove = textNumberOfMove;
    moves->fallingText = fallingText;
    moves->fallingTextCanvasGroup = fallingTextCanvasGroup;
    moves->CoinDestinationSagaMap = coinDestination;
    moves->MoveDestinationSagaMap = textNumberOfMove->rect;
}

int TopBorderHandler::UnlockLvl() {
    // With a setting of 4 this gives 5: level 4 still has the gear, and level 5 is the first with
    // the home button. The addition stops at the largest int instead of overflowing.
    return SaturatingAdd(ABTestHandlerSO::Instance().quickWinsV2.unlockHomeLvl, 1);
}

bool TopBorderHandler::TutorialDone() {
    return Prefs::GetInt(TutorialDoneKey) == 1;
}

void TopBorderHandler::SetTimerWithLevel() {
    timeLevelCounter->SetTimerWithLevel();
    // This only ever hides the counter. OnSagaMap shows it again when a level's scene loads, so
    // this has to be called after that load to have a lasting effect.
    if (TimeLevelCounter::ReplacesMoves() && !IsPlayingMiniGame()) movesCounter->SetActive(false);
}

UIBooster& TopBorderHandler::GetUIBooster(const GenericBoosterConfig& config) const {
    // The row is switched off outside the map, so a search of active objects alone would find no
    // counter during a level. A counter matches by the address of its config, not by its contents.
    // The row must hold at least one, since the fallback takes the first.
    const auto counters = uiBoostersParent->GetAllInChildren<UIBooster>(Search::IncludeInactive);
    const auto found = std::ranges::find(counters, &config, &UIBooster::Config);
    return found != counters.end() ? **found : *counters.front();
}

void TopBorderHandler::OnSagaMap(bool open) {
    movesCounter->SetActive(!open);
    ResetCorner(open);
    uiBoostersParent->SetActive(open);
    // Has to come after ResetCorner, which hides the back button that an open panel needs.
    if (open && MiniGamePanelOrGridOpened()) OnMiniGamePanelOpened();
}

void TopBorderHandler::ResetCorner(bool isOnMap) {
    // This condition and the gear's below are exact opposites, so one of the two shows and never
    // both: the gear on a map or before the unlock level, the home button in a level from then on.
    mainMenuButton->SetActive(!isOnMap && IsHomeUnlocked());
    backButton->SetActive(false);
    settingsMenu->SetActive(isOnMap || !IsHomeUnlocked());
    // Folds the drawer even while its holder is hidden, so that the gear comes back closed.
    settingsGrid->ShowClosed();
}

bool TopBorderHandler::MiniGamePanelOrGridOpened() {
    const MiniGamesManager* page = MiniGamesManager::Instance();
    return page && page->object.ActiveSelf();
}

void TopBorderHandler::OnManagerStart() {
    // Undoes OnLevelEndStarted, which left the home button dead at the end of the level before.
    button->SetInteractable(true);
    backButton->SetActive(false);
    if (MiniGamePanelOrGridOpened()) return OnMiniGamePanelOpened();
    // Below the unlock level the gear keeps the corner.
    if (!IsHomeUnlocked()) return;
    mainMenuButton->SetActive(true);
    settingsMenu->SetActive(false);
}

void TopBorderHandler::OnMiniGamePanelOpened() {
    // With this switch off, the corner stays as it was and no back button appears.
    if (!ABTestHandlerSO::Instance().miniGamesUIButtonBack.ACTIVATED()) return;
    backButton->SetActive(true);
    // All three stand in the same corner.
    mainMenuButton->SetActive(false);
    settingsMenu->SetActive(false);
}

void TopBorderHandler::OnMiniGamePanelClosed() {
    // No scene index is at hand here, so a live SagaMapManager tells that the bar is over a map.
    ResetCorner(SagaMapManager::Instance() != nullptr);
}

void TopBorderHandler::OnRevive(bool success) {
    // A revive that does not succeed leaves the home button switched off, as the end of the level
    // set it.
    if (success) button->SetInteractable(true);
}

void TopBorderHandler::OnLevelEndStarted() {
    button->SetInteractable(false);
}

void TopBorderHandler::OnHomeClicked() {
    const LifeEnergyController* lives = LifeEnergyController::Instance();
    // All three must hold for the question to be raised. Without a life controller the press goes
    // on to leave.
    if (lives && lives->IsActive() && lives->IsLifeEnergyReserved()) return onPauseGame.Raise();
    HomeClicked();
}

void TopBorderHandler::HomeClicked() {
    // Written here and not in OnHomeClicked, so that a press which only raises onPauseGame does
    // not count as having gone home.
    Prefs::SetInt(TutorialDoneKey, 1);
    PlayRewardHaptic();
    // Without an interstitial the way home is chosen in here, while the mode is still that of the level.
    LeavingLevel::AfterInterstitial(*this, [this] { MyIntyersitialComeBack(); });
    GlobalVariables::Instance().gameMode = EGameMode::NORMAL_MODE;
    timeLevelCounter->LevelFinished();
}

void TopBorderHandler::MyIntyersitialComeBack() {
    LeavingLevel::Begin("ButtonHome");
    LeavingLevel::Finish();
    // A mini-game that was not started from a map goes back to the level scene, and
    // onBackToMainMenu is not raised for it.
    if (GlobalVariables::Instance().IsMiniGameMode() && !NextScene::IsMiniGameStartedFromAMap()) {
        // It still holds the mini-game's slot, which would be built as a replay.
        ForcedLevel::Set(ForcedLevel::None);
        return QZSceneManager::LoadScene(SceneIndex::Level);
    }
    // Raised ahead of the load, so that listeners run before the change of scene is asked for.
    onBackToMainMenu.Raise();
    QZSceneManager::LoadScene(NextScene::SagaMap());
}

void TopBorderHandler::OnBackButtonClicked() {
    // An open panel takes the press first, and the test has already proved that its manager
    // exists. Otherwise the press acts as home on a map or in a mini-game, and does nothing
    // elsewhere.
    if (MiniGamePanelOrGridOpened()) return MiniGamesManager::Instance()->GoBack();
    if (SagaMapManager::Instance() || GlobalVariables::Instance().IsMiniGameMode()) OnHomeClicked();
}

}  // namespace Gonflo
