#include "frontend/screens/hud/ui_button_start.h"

#include "engine/tween/tweens.h"
#include "engine/ui/layout_check.h"
#include "engine/ui/ui_tweens.h"
#include "framework/components/small_components.h"
#include "framework/events/game_events.h"
#include "framework/haptics/haptic_helper.h"
#include "framework/injection/project_context.h"
#include "framework/localization/qz_localization_manager.h"
#include "framework/signals/signal_hub.h"
#include "framework/tweens/mb_ui_tweens.h"
#include "framework/utility/scene/s_util.h"
#include "frontend/screens/hud/hud_helpers.h"
#include "frontend/screens/hud/hud_layout.h"
#include "frontend/screens/hud/over_the_travelling_scene.h"
#include "frontend/screens/hud/rises_clear_before_play.h"
#include "frontend/screens/hud/texts/clear_of_the_scene.h"
#include "frontend/screens/hud/texts/level_label.h"
#include "frontend/widgets/attention_animations.h"
#include "frontend/widgets/buttons/button_scale_anim.h"
#include "gameplay/balloons/gameplay_signals.h"
#include "gameplay/flow/score/current_level.h"
#include "minigames/menu/mini_games_manager.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/global_variables.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

/// From this level on, the upgrade tutorial no longer holds up play.
constexpr int UnhinderedLevel = 10;
constexpr float ReshowSeconds = 10;

constexpr float GrowSeconds = 0.5f;
/// How far the prompt stands clear of a padlock under it.
constexpr float PromptClearance = 12;
constexpr float HandRestX = 370;
constexpr float HandPointX = 320;
constexpr float HandSeconds = 0.25f;

}  // namespace

UIButtonStart& UIButtonStart::Build(Object& root) {
    auto& start = root.Add<UIButtonStart>();
    Object& container = Kit::Group(root, "Container");
    start.container = container;
    // The rooms of the opening pan pass under the buttons, which can be pressed all along.
    OverTheTravellingScene::AddTo(container);
    LevelLabel::AddToHud(container);

    // The prompt bobs in its place, which rises out of the way of a padlock or the chest that the room shows under it.
    // The room's enemies are under way from the start, and roam under it as under a passing notice.
    Object& promptPlace = Kit::Group(container, "PromptPlace");
    start.touchPrompt =
        Kit::Heading(promptPlace, "Prompt", Translate("Touch to play")).At(HudLayout::StartAnchor).Root();
    start.touchPrompt->Add<DeclaredOverlap>().overWhatMovesInTheScene = true;
    start.touchPrompt->Add<UpgradeAnimation>();
    start.touchPrompt->Add<HideIfTutorialIsOpen>();
    // Gone at the first finger, even before play has started, as the prompt has then done its job.
    start.touchPrompt->Add<DisableOnFirstTouch>();
    start.promptRises =
        RisesClearBeforePlay::AddTo(promptPlace, ClearOfTheScene::StillFaces, PromptClearance, start.touchPrompt.Get());

    auto play = Kit::Button(container, "Play", Translate("PLAY"))
                    .At(HudLayout::StartAnchor)
                    .OnClick(start, &UIButtonStart::OnClicked);
    play.Root().Add<ButtonScaleAnim>();
    start.startButton = play.Root();

    auto miniGames = Kit::Button(container, "MiniGames", Translate("Mini-games"), Tone::Blue, "glyphs/gamepad")
                         .Size(540, 140)
                         .At(HudLayout::StartAnchor, 0, 190)
                         .OnClick(start, &UIButtonStart::ShowMiniGamePage);
    start.minigamesButton = miniGames.Root();
    start.minigamesNotification = Kit::Badge(miniGames).Root();
    start.minigamesHandTuto = Kit::Icon(miniGames, "Hand", "icons/hand", 150).Root();
    start.minigamesHandTuto->transform.SetLocalAngle(90);
    auto& point = start.minigamesHandTuto->Add<MBTweenRectTransformPosition>();
    point.startPosition = {HandRestX, 0};
    point.endPosition = {HandPointX, 0};
    point.duration = HandSeconds;
    point.looping = MBTweenBase::LoopType::PingPong;
    point.UseEase(Ease::OutQuad);
    start.minigamesHandPoint = point;
    start.HideButtons();

    Framework::Events().onGameManagerStarted.Listen(start, &UIButtonStart::OnGameManagerStarted);
    Framework::Events().gameHasStartedEvent.Listen(start, [&start](bool isStarted) {
        if (isStarted) start.Withdraw();
    });
    return start;
}

void UIButtonStart::OnClicked() {
    HapticHelper::MediumImpact();
    Framework::Events().onClickedStartButton.Raise();
    Framework::Resolve<Framework::SignalHub>().Get<OnStartButtonClicked>().Dispatch();
    container->SetActive(false);
}

void UIButtonStart::Show() {
    container->SetActive(true);
}

bool UIButtonStart::IsButtonShown() const {
    return startButton->ActiveSelf();
}

void UIButtonStart::OnGameManagerStarted() {
    // Off and on, so that what is in it reads the new level.
    promptRises->GoHome();
    container->SetActive(false);
    Show();

    const ABTestHandlerSO& hub = ABTestHandlerSO::Instance();
    GlobalVariables& variables = GlobalVariables::Instance();
    const bool hasBadge = hub.miniGamesBadgeInGame.ACTIVATED();
    const bool offers = hub.SAGAMAP_MINIGAMES && (hub.MINIGAMES_BUTTON_INGAME || hasBadge) && variables.IsNormalMode();
    if (offers) {
        OfferMiniGames();
        if (MiniGamesManager* page = MiniGamesManager::Instance()) page->ReturnToGrid();
    }
    // Or the grid of a game that is long over would open on the next visit to the map.
    if (variables.IsNormalMode()) variables.returnToMiniGameMenu = -1;
    if (!offers || hasBadge) HideButtons();
}

void UIButtonStart::OfferMiniGames() {
    touchPrompt->SetActive(false);
    startButton->SetActive(true);

    const int level = CurrentLevel::Get();
    const int frequency = ABTestHandlerSO::Instance().miniGameFreqOnSagaMap;
    const bool isNew = MiniGameSlot::IsOneWaiting();

    minigamesButton->SetActive(level > frequency);
    SUtil::SetAndDoScale(minigamesButton->transform, 0, 1, GrowSeconds);
    minigamesNotification->SetActive(isNew);
    minigamesHandTuto->SetActive(isNew);

    minigamesHandPoint->SetBeginStateImmediately();
    if (isNew) minigamesHandPoint->SetEndState();
}

void UIButtonStart::HideButtons() {
    startButton->SetActive(false);
    minigamesButton->SetActive(false);
    // A mini-game has an instruction of its own, and pieces where the prompt would lie.
    touchPrompt->SetActive(!GlobalVariables::Instance().IsMiniGameMode());
}

void UIButtonStart::ShowMiniGamePage() {
    MiniGamesManager::OfferGames();
}

void UIButtonStart::Withdraw() {
    container->SetActive(false);
    tweenActivateAfterUpgradeCompetence.Kill();
}

void UIButtonStart::OnShowUiHandUpgradeTuto() {
    Withdraw();
    ReactivateLogic();
}

void UIButtonStart::ReactivateLogic() {
    if (CurrentLevel::Get() >= UnhinderedLevel) return Show();
    tweenActivateAfterUpgradeCompetence = Tweens::Delay(*this, ReshowSeconds, [this] { Show(); }).Unscaled();
}

void UIButtonStart::OnAnimUpgradeCompleted() {
    tweenActivateAfterUpgradeCompetence.Kill();
    Show();
}

}  // namespace Gonflo
