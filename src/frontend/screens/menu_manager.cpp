/*
 * Builds the UI root and wires the level's events to it, so that the start, the points, the end
 * and the map each reach a handler here. Points add to Score, and the end of a level compares
 * Score with BestScore and announces a record. Awake works on the tree that Build makes and keeps
 * a single root across scenes. Each scene load then clears the praise, the score texts and the
 * record label that the last scene left.
 */
#include "frontend/screens/menu_manager.h"

#include "engine/core/scenes.h"
#include "engine/ui/ui.h"
#include "framework/events/game_events.h"
#include "framework/localization/qz_localization_manager.h"
#include "framework/pooling/pooled_template.h"
#include "frontend/canvas_order.h"
#include "frontend/screens/game_over/ui_panel_game_over.h"
#include "frontend/screens/hud/texts/chearing_text.h"
#include "frontend/screens/hud/texts/ui_text_big_event.h"
#include "frontend/screens/hud/ui_panel_in_game.h"
#include "frontend/screens/menu_manager_settings.h"
#include "frontend/screens/top_bar/top_border_handler.h"
#include "frontend/widgets/scenes/scene_helpers.h"
#include "frontend/widgets/ui_confettis.h"
#include "frontend/widgets/ui_tuto_container.h"
#include "gameplay/flow/score/scores.h"
#include "gameplay/flow/score/text_score_in_game.h"
#include "startup/config/constants.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

// Filled in Awake, and only by the root that stays.
const PooledTemplate<ITextScoreInGame> ScoreTexts{"TextScoreInGameUI", ITextScoreInGame::Build};

}  // namespace

MenuManager& MenuManager::Build(Object& root) {
    auto& menu = root.Add<MenuManager>();
    menu.canvas = Kit::Canvas(root, CanvasOrder::UIRoot);
    menu.menuManagerCanvasGroup = root.Add<CanvasGroup>();

    // From back to front.
    TopBorderHandler::Build(AddUi(root, "TopBorder"));
    UIPanelInGame& hud = UIPanelInGame::Build(AddUi(root, "PanelInGame"));
    UITutoContainer::Build(AddUi(root, "Hint"));
    menu.chearingText = ChearingText::Build(AddUi(root, "Praise"));
    // Beside the padlock, where what a balloon pays lands.
    menu.textScorePosition = AddUi(root, "ScorePosition", Place::Center(260, 670));
    UITextBigEvent& bigEvent = UITextBigEvent::Build(AddUi(root, "BigEvent"));
    // The texts that their animations move about note where they stood when the root woke.
    for (Component* moving : std::initializer_list<Component*>{menu.chearingText.Get(), &bigEvent})
        moving->object.Add<SavePositionAwakeAndResetOnEnable>();
    menu.uiPanelGameOver = UIPanelGameOver::Build(AddUi(root, "PanelGameOver"));
    menu.uiConfettis = UIConfettis::Build(AddUi(root, "Confetti"));
    menu.textNewBestScore =
        Kit::Text(root, "NewBestScore", Translate("New best score!"), Type::Reward).At(Anchor::Top, 0, -340).Hidden();

    // The HUD hears of the start through this relay, which OnGameStarted raises only when
    // `started` is true.
    menu.doOnStart.Subscribe(hud, &UIPanelInGame::DOOnStart);
    // The setting is read at the moment of the record, not at build time. OnSceneLoaded hides the
    // label again.
    menu.onBestScoreUpdated.Subscribe(menu, [&menu](int) {
        menu.textNewBestScore->object.SetActive(MenuManagerSettings::Instance().displayTextScore);
    });
    Framework::GameEvents& events = Framework::Events();
    events.onGameManagerStarted.Listen(menu, &MenuManager::OnGameManagerStarted);
    events.gameHasStartedEvent.Listen(menu, &MenuManager::OnGameStarted);
    events.levelCompletedEvent.Listen(menu, &MenuManager::OnLevelCompleted);
    events.addPoint.Listen(menu, &MenuManager::OnAddPoint);
    events.sagaMapEvent.Listen(menu, &MenuManager::OnSagaMode);
    return menu;
}

// Needs a root that already exists, since the instance is dereferenced directly.
Canvas& MenuManager::CANVAS() {
    return *Instance()->canvas;
}

void MenuManager::Awake() {
    // Hidden elements are included because they too must know their resting place before they are
    // first shown.
    for (auto* element : object.GetAllInChildren<SavePositionAwakeAndResetOnEnable>(Search::IncludeInactive))
        element->INIT();
    // A second root ends here, before the lines below can reset the score and the time scale under
    // the root already in use.
    if (Instance() != this) return object.Destroy();

    object.MakePersistent();
    Time::SetScale(1);
    Score::Set(0);
    ScoreTexts.InitPool(&object);
    Use<Scenes>().loaded.Subscribe(*this, &MenuManager::OnSceneLoaded);
}

void MenuManager::OnSceneLoaded(int index) {
    // Scenes from SceneIndex::Level up show the root. Before them it stays alive but transparent,
    // so its listeners and references hold.
    menuManagerCanvasGroup->alpha = index >= SceneIndex::Level ? 1 : 0;
    OnShopClosed();
    ScoreTexts.DespawnAll();
    textNewBestScore->object.SetActive(false);
    chearingText->Disable();
}

void MenuManager::OnGameManagerStarted() {
    chearingText->Hide();
    uiConfettis->Hide();
}

void MenuManager::OnGameStarted(bool started) {
    // A revive announces its moves just before play starts again.
    if (!started) chearingText->Disable();
    if (started) doOnStart.Raise();
}

void MenuManager::OnLevelCompleted(int, bool levelCompleted, int) {
    // Both outcomes save the score, but only a completed level gets confetti.
    if (!levelCompleted) return OnGameOver();
    OnSuccess();
    uiConfettis->Show();
}

void MenuManager::OnSagaMode(bool open) {
    // Closing the map brings nothing back; the pieces reappear with the next event that shows
    // them.
    if (!open) return;
    chearingText->Hide();
    uiConfettis->Hide();
    uiPanelGameOver->container->Hide();
}

void MenuManager::DOCongrats(std::string_view text, float power, bool betweenRooms) {
    using enum ChearingText::Spot;
    if (!MenuManagerSettings::Instance().isOldDevice)
        chearingText->Show(text, power, betweenRooms ? BetweenRooms : OverTheBalloons);
}

void MenuManager::DOCongratsLONG(std::string_view text) {
    chearingText->ShowLong(text);
}

void MenuManager::AnimOutTextComboCount(float duration, float delay) {
    chearingText->DoFade(duration, delay);
}

void MenuManager::OnSuccess() {
    chearingText->Disable();
    SaveLastScore(true);
}

void MenuManager::OnGameOver() {
    chearingText->Disable();
    SaveLastScore(false);
}

void MenuManager::SaveLastScore(bool isSuccess) {
    const int score = Score::Get();
    // Only a strictly higher score counts: with a best of 120, a score of 120 returns here and 121
    // goes on. The best is stored before the events, so listeners that read it get the new value,
    // and a repeated call with the same score raises nothing.
    if (score <= BestScore::Get()) return;
    BestScore::Set(score);
    onBestScoreUpdated.Raise(score);
    Framework::Events().onNewBestScore.Raise(score, isSuccess);
}

void MenuManager::OnAddPoint(int pointToAdd) {
    SpawnTextInGameUI(fmt::format("+{}", pointToAdd), textScorePosition->transform.Position());
    // The sum stops at the limit of int instead of overflowing. At a score of 40, 5 points spawn
    // "+5" and listeners receive the new total, 45, not the 5.
    Score::Set(SaturatingAdd(Score::Get(), pointToAdd));
    onScoreUpdated.Raise(Score::Get());
}

// The text belongs to the pool, and OnSceneLoaded takes every one back, so don't keep the
// reference past a scene change.
ITextScoreInGame& MenuManager::SpawnTextInGameUI(std::string_view text, Vec3 screenPosition) {
    return ScoreTexts.GetPooledInstance().INIT(text, screenPosition);
}

void MenuManager::OnShopOpened() {
    // Only the canvas is switched off. The object stays active, so points and level events are
    // still handled behind the shop.
    canvas->SetEnabled(false);
}

void MenuManager::OnShopClosed() {
    canvas->SetEnabled(true);
}

}  // namespace Gonflo
