/*
 * Builds the group of buttons under a finished level and fades it in and out as one. Revive and
 * skip are handed to components on their own buttons, while retry is announced through an event.
 * `Show` decides anew each time whether a revive is offered. `ChargeALife` is a separate step that
 * adds the cost of a life to the ways out of a lost level, and a group that never gets that call
 * charges nothing.
 */
#include "frontend/screens/game_over/ui_button_next_level.h"

#include "engine/tween/tweens.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_tweens.h"
#include "framework/events/game_events.h"
#include "framework/localization/qz_localization_manager.h"
#include "frontend/screens/game_over/level_end_buttons.h"
#include "frontend/screens/game_over/revive_button_at_game_over.h"
#include "frontend/screens/game_over/skip_level_rv_button.h"
#include "frontend/screens/menu_manager_settings.h"
#include "frontend/screens/top_bar/top_border_handler.h"
#include "progression/lives/life_energy_controller.h"
#include "publisher/publisher.h"
#include "startup/ads/qz_kelda.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr float FadeInSeconds = 0.5f;
constexpr float FadeOutSeconds = 0.3f;
constexpr Vec2 ButtonSize{680, 170};

}  // namespace

UIButtonNextLevel& UIButtonNextLevel::Build(Object& root) {
    auto& group = root.Add<UIButtonNextLevel>();
    group.canvasGroup = root.Add<CanvasGroup>();
    // Starts clear, so that the first `Show` has something to fade in from.
    group.canvasGroup->alpha = 0;
    root.Add<ColumnLayout>(32.f);

    // The revive button sits in a holder of its own, which `Show` switches on or off.
    group.buttonReviveParent = AddUi(root, "ReviveOffer", Place::Center().Size(ButtonSize));
    auto revive = Kit::VideoButton(*group.buttonReviveParent, "Revive", "").Fill();
    group.reviveButton = revive;
    group.reviveButtonAtGameOver = revive->object.Add<ReviveButtonAtGameOver>();
    revive.OnClick(*group.reviveButtonAtGameOver, &ReviveButtonAtGameOver::DoRevive);

    auto skip = Kit::VideoButton(root, "Skip", Translate("Skip level")).Size(ButtonSize.x, ButtonSize.y);
    group.buttonSkipLevelWithRV = skip->object.Add<SkipLevelRVButton>();
    skip.OnClick(*group.buttonSkipLevelWithRV, &SkipLevelRVButton::DoSkip);

    group.retryButtonParent = AddUi(root, "RetryHolder", Place::Center().Size(ButtonSize));
    // The group hides before the event is raised, so it already ignores further taps when the
    // listeners run.
    group.retryButton = Kit::Button(*group.retryButtonParent, "Retry", Translate("Retry"), Tone::Blue, "glyphs/retry")
                            .Fill()
                            .OnClick(group, [&group] {
                                group.Hide();
                                Framework::Events().onClickRetryEvent.Raise();
                            });

    auto home = Kit::IconButton(root, "Home", "glyphs/home", Tone::Purple).Size(148, 156);
    group.buttonHomeSurvivalModeOnly = home.Root();
    home.OnClick(home->object.Add<ButtonHomeGameOverSurvivalModeOnly>(),
                 &ButtonHomeGameOverSurvivalModeOnly::OnClicked);
    // A second listener on the same click: the component above resets the count and the mode, and
    // this one calls on the top bar.
    home.OnClick(group, [] { TopBorderHandler::Instance()->MyIntyersitialComeBack(); });

    auto reset = Kit::IconButton(root, "Reset", "glyphs/back", Tone::Grey);
    reset.OnClick(reset->object.Add<UIButtonReset>(), &UIButtonReset::OnClicked);

    // The skip button hides only itself, so the rest of the group goes by way of the event.
    Framework::Events().onClickedSkipLevelWithRVGameOverUI.Listen(group, &UIButtonNextLevel::Hide);
    return group;
}

// Expects `Build` to have run, as it subscribes to the retry and home buttons made there. Every
// call subscribes anew, so one call per group is enough.
void UIButtonNextLevel::ChargeALife() {
    retryButton->clicked.Subscribe(*this, &UIButtonNextLevel::TakeLife);
    buttonHomeSurvivalModeOnly->Require<Button>().clicked.Subscribe(*this, &UIButtonNextLevel::TakeLife);
    // Skipping moves on from the lost level too, once the video has been watched.
    Framework::Events().onClickedSkipLevelWithRVGameOverUI.Listen(*this, &UIButtonNextLevel::TakeLife);
}

void UIButtonNextLevel::TakeLife() {
    LifeEnergyController* lives = LifeEnergyController::Instance();
    // Without a controller, or with lives switched off, leaving the level costs nothing.
    if (!lives || !lives->IsActive()) return;
    lives->TakeLife();
    lives->HasMoreLife();
}

void UIButtonNextLevel::Show() {
    // Needs both a video that is ready and a revive that has not been answered yet: `OnRVDone`
    // clears the flag whether the player took the offer or refused it.
    buttonReviveParent->SetActive(Publisher::Instance().IsRewardedVideoAvailable() &&
                                  QZKelda::Instance()->canShowPopupContinue);
    reviveButton->SetText(ReviveButtonAtGameOver::OfferText());

    // `Hide` leaves the object inactive once its fade ends, so it has to be switched on again
    // before it can fade in.
    object.SetActive(true);
    canvasGroup->interactable = canvasGroup->blocksRaycasts = true;
    // Stops a fade-out still under way, whose completion would switch off the group that was just
    // shown.
    Tweens::Kill(*canvasGroup);
    Tweens::Fade(*canvasGroup, 1, FadeInSeconds).Unscaled();
}

void UIButtonNextLevel::Hide() {
    // Input ends at once, while the group stays visible for another 0.3 seconds; otherwise a
    // second tap could land during the fade.
    canvasGroup->interactable = canvasGroup->blocksRaycasts = false;
    Tweens::Kill(*canvasGroup);
    // The object is switched off only when this tween completes. It therefore runs in unscaled
    // time and is exempt from a general kill, either of which could leave a clear but active group
    // behind.
    Tweens::Fade(*canvasGroup, 0, FadeOutSeconds).Unscaled().SurviveKillAll().OnComplete(*this, [this] {
        object.SetActive(false);
    });
}

void UIButtonNextLevel::Setup() {
    Paint(MenuManagerSettings::Instance().buttonNextLevelSettings.success);
}

void UIButtonNextLevel::SetupGameOverColor() {
    Paint(MenuManagerSettings::Instance().buttonNextLevelSettings.gameOver);
}

// Colours the retry button alone; the others keep the tones they were built with.
void UIButtonNextLevel::Paint(const PanelColors& colors) {
    retryButton->SetTone(colors.AsTone());
    retryButton->label->SetTextColor(colors.textColor);
}

}  // namespace Gonflo
