/*
 * Builds the panel that follows a lost level and runs its sequence. Two button groups share one
 * place, and selectedRevivePanel holds the one in use; the base class works through it, so it must
 * be chosen before a level ends or Setup runs, which Awake sees to. A loss is counted, then leads
 * to the continue screen or, in a bonus level, straight to DOOnGameOver, whose routine brings the
 * panel in after a delay. Setup stops that routine and hides the panel again after a revive, a
 * scene unload or a change of group.
 */
#include "frontend/screens/game_over/ui_panel_game_over.h"

#include "engine/core/scenes.h"
#include "engine/tween/tweens.h"
#include "framework/components/rotate.h"
#include "framework/events/game_events.h"
#include "framework/localization/qz_localization_manager.h"
#include "framework/utility/scene/s_util.h"
#include "frontend/canvas_order.h"
#include "frontend/screens/game_over/continue_screen.h"
#include "frontend/screens/game_over/revive_button_at_game_over.h"
#include "frontend/screens/game_over/skip_level_rv_button.h"
#include "frontend/screens/game_over/ui_button_next_level.h"
#include "frontend/screens/menu_manager_settings.h"
#include "frontend/widgets/attention_animations.h"
#include "frontend/widgets/ui_bandeau_success_game_over.h"
#include "gameplay/flow/manager/game_manager.h"
#include "progression/lives/life_energy_controller.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/global_variables.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {
namespace {

/// Up to this count the retry button waits, so that the offers above it are seen first.
constexpr int FirstLossCount = 2;
constexpr float RetryDelay = 1;
constexpr float RetryGrowSeconds = 0.15f;
// Counted from when the panel comes in, not from the loss, and used only when the settings ask for
// a retry without a button.
constexpr float AutoRetrySeconds = 1;
/// The sad balloon swings this far either way, a sway every few seconds.
constexpr float SwayDegrees = 6;
constexpr float SwaySpeed = 1.6f;

const MenuManagerSettings::PanelGameOverSettings& Settings() {
    return MenuManagerSettings::Instance().panelGameOverSettings;
}

}  // namespace

UIPanelGameOver& UIPanelGameOver::Build(Object& root) {
    root.Add<Canvas>().OverrideSorting(CanvasOrder::LevelEnd);
    auto& panel = root.Add<UIPanelGameOver>();
    panel.container = UIPanelContainer::AddTo(root);
    Object& content = panel.container->object;

    Kit::Dim(content);
    // Low enough that the tilted banner keeps clear of the lives and energy in the top bar.
    Object& picture = Kit::Icon(content, "Picture", "icons/balloon_sad", 440).At(Anchor::Center, 0, 120).Root();
    picture.Add<UpgradeAnimation>();
    // It sways on its string as it bobs.
    auto& sway = picture.Add<RotateSinus>();
    sway.speed = SwaySpeed;
    sway.minRotation = {0, 0, -SwayDegrees};
    sway.maxRotation = {0, 0, SwayDegrees};
    panel.uiBandeau = UIBandeauSuccessGameOver::Build(AddUi(content, "Banner", Place::Center(0, 460).Size(880, 220)),
                                                      Translate("Level failed"));
    // Both groups take the same place because SelectRevivePanel keeps just one of them active.
    const Place buttons = Place::Center(0, -370).Size(760, 660);
    panel.buttonNextLevel = UIButtonNextLevel::Build(AddUi(content, "Buttons", buttons));
    panel.lifeEnergyRevivePanel = UIButtonNextLevel::Build(AddUi(content, "ButtonsWithLives", buttons));
    panel.lifeEnergyRevivePanel->ChargeALife();
    // It hangs from the root and not from the content, since OnGameOver hides the container just
    // before showing it.
    panel.continueScreen = ContinueScreen::Build(AddUi(root, "ContinueScreen"));

    Framework::Events().levelCompletedEvent.Listen(panel, &UIPanelGameOver::OnLevelCompleted);
    Framework::Events().onClickedReviveButtonAtGameOver.Listen(panel, [&panel](bool revived) {
        if (revived) panel.Setup();
    });
    return panel;
}

void UIPanelGameOver::Awake() {
    SelectRevivePanel(LifeEnergyController::IsEnabled());
    if (LifeEnergyController* lives = LifeEnergyController::Instance())
        lives->onChangeActive.Subscribe(*this, &UIPanelGameOver::SelectRevivePanel);
    Use<Scenes>().unloaded.Subscribe(*this, [this](int) { Setup(); });
}

// The pointer must change first: the calls below it, and Setup through the base class, act on the
// selected group. As Setup also hides the container, a change while a loss is on screen puts the
// panel away.
void UIPanelGameOver::SelectRevivePanel(bool isActive) {
    selectedRevivePanel = isActive ? lifeEnergyRevivePanel : buttonNextLevel;
    buttonNextLevel->object.SetActive(!isActive);
    lifeEnergyRevivePanel->object.SetActive(isActive);
    selectedRevivePanel->buttonSkipLevelWithRV->Hide();
    selectedRevivePanel->reviveButtonAtGameOver->Hide();
    Setup();
}

void UIPanelGameOver::Setup() {
    // Stopped before hiding, or a waiting Open would show the container again or still raise the
    // retry event.
    StopAllRoutines();
    continueScreen->Deactivate();
    UIPanelLevelEndInterface::Setup();
    uiBandeau->imagePanel->SetTone(Settings().colors.AsTone());
    uiBandeau->text->SetTextColor(Settings().colors.textColor);
    uiBandeau->transform.SetLocalAngle(Settings().anglePanelGameOVer);
}

void UIPanelGameOver::OnGameOver() {
    // Counted before anything opens, because PrepareRetryButton compares the count with this loss
    // included.
    ++GameManager::GameOverCount();
    if (GlobalVariables::Instance().inBonusLevel) return DOOnGameOver();
    container->Hide();
    continueScreen->Show();
}

void UIPanelGameOver::DOOnGameOver() {
    const bool isSpecialMode = !GlobalVariables::Instance().IsNormalMode();
    UIButtonNextLevel& buttons = *selectedRevivePanel;
    buttons.buttonHomeSurvivalModeOnly->SetActive(isSpecialMode);
    if (isSpecialMode) buttons.buttonSkipLevelWithRV->Hide();
    PrepareRetryButton(isSpecialMode);
    // The container may be showing already, and the banner must not be seen before it grows.
    uiBandeau->transform.SetLocalScale(0);
    // A second call restarts the wait; two routines side by side could each raise the retry event.
    StopAllRoutines();
    StartRoutine(Open());
}

// The wait runs from this call, alongside the delay in Open. In normal mode, losses 1 and 2 leave
// the button at scale 0 for a second and full size at 1.15 s; from a count of 3, or in a special
// mode, Complete puts it at full size at once.
void UIPanelGameOver::PrepareRetryButton(bool isSpecialMode) {
    Object& retry = *selectedRevivePanel->retryButtonParent;
    retry.SetActive(!Settings().autoReloadWithoutButtonAtGameOver);
    const Tween entrance = SUtil::SetAndDoScale(retry.transform, 0, 1, RetryGrowSeconds, RetryDelay).Unscaled();
    if (isSpecialMode || GameManager::GameOverCount() > FirstLossCount) entrance.Complete();
}

Routine UIPanelGameOver::Open() {
    co_await RealSeconds(Settings().delay);
    DoAnimPanel();
    if (!Settings().autoReloadWithoutButtonAtGameOver) co_return;
    co_await RealSeconds(AutoRetrySeconds);
    Framework::Events().onClickRetryEvent.Raise();
}

}  // namespace Gonflo
