/*
 * Offers a revive for a video while a ring runs down, and otherwise passes on to the game-over
 * panel. `Build` lays everything out once and leaves it hidden; `Show` either skips at once or
 * starts the pulse and the countdown. Declining, running out of time and having nothing to offer
 * all go through `Skip`, which reports a failed video to the revive button. That button then
 * closes this screen and opens the panel.
 */
#include "frontend/screens/game_over/continue_screen.h"

#include "engine/tween/tweens.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_tweens.h"
#include "framework/localization/qz_localization_manager.h"
#include "framework/tweens/mb_ui_tweens.h"
#include "framework/utility/scene/s_util.h"
#include "frontend/screens/game_over/revive_button_at_game_over.h"
#include "frontend/screens/hud/button_back_in_game.h"
#include "gameplay/flow/score/current_level.h"
#include "gameplay/timed/time_level_counter.h"
#include "minigames/base/mini_game_level.h"
#include "publisher/publisher.h"
#include "startup/config/global_variables.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

// Level 1 goes straight to the panel.
constexpr int FirstOfferLevel = 2;
constexpr float FadeSeconds = 0.25f;
constexpr float CountdownSeconds = 3;
constexpr float PulseScale = 0.15f;
constexpr float PulseSeconds = 2;
constexpr float RingSize = 460;
constexpr float RingWidth = 44;
/// Of its full width, where the title's ribbon starts.
constexpr float RibbonFolded = 0.3f;
constexpr float UnfoldSeconds = 0.45f;

}  // namespace

ContinueScreen& ContinueScreen::Build(Object& root) {
    auto& screen = root.Add<ContinueScreen>();
    screen.canvasGroup = root.Add<CanvasGroup>();
    // The pulse goes only a small part of its way, in two beats.
    screen.animCurveScale = AnimationCurve::Smooth({{0, 0}, {0.25f, 0.07f}, {0.5f, 0}, {0.75f, 0.07f}, {1, 0}});

    auto& background = Kit::Dim(root)->object.Add<PointerEvents>();
    Kit::Sunburst(root).At(Anchor::Center, 0, 170);
    auto title = Kit::Ribbon(root, "Title", Translate("Continue?")).At(Anchor::Center, 0, 560);
    auto& unfold = title.Root().Add<MBTweenRectTransformSize>();
    unfold.endSize = title.Rect().GetPlace().sizeDelta;
    // The ribbon starts at its full height and 0.3 of its width, so a ribbon 800 wide would open
    // from 240.
    unfold.startSize = {RibbonFolded * unfold.endSize.x, unfold.endSize.y};
    unfold.duration = UnfoldSeconds;
    unfold.ignoreTimeScale = true;
    unfold.UseEase(Ease::OutCubic);
    screen.titleUnfold = unfold;

    Object& dial = Kit::Panel(root, "Dial", Vec2(RingSize), Palette::Paper, Box::Round).At(Anchor::Center, 0, 170);
    screen.parentFillImage = dial;
    Kit::Panel(dial, "Track", {}, Palette::Lilac, Box::Round).Fill(20)->Ring(RingWidth);
    screen.fillImageCountdown = Kit::Panel(dial, "Countdown", {}, Palette::Gold, Box::Round).Fill(20)->Ring(RingWidth);
    screen.fillImageCountdown->roundArcEnds = true;
    Kit::Icon(dial, "Picture", "icons/balloon", 280);
    screen.textMoreMove = Kit::Text(root, "MoreMoves", "", Type::Reward).At(Anchor::Center, 0, -160);

    auto button = Kit::VideoButton(root, "Revive", Translate("Continue")).At(Anchor::Center, 0, -350);
    auto& revive = button->object.Add<ReviveButtonAtGameOver>();
    // Without this flag a refusal would stop after uncovering the panel, and this screen would
    // stay open.
    revive.isContinueScreenButton = true;
    screen.reviveButtonAtGameOver = revive;
    button.OnClick(revive, &ReviveButtonAtGameOver::DoRevive);
    // A tap beside the buttons is no plain refusal: depending on a setting, it declines or plays
    // the video.
    background.clicked.Subscribe(revive, [&revive](const Pointer&) { revive.OnClickedOnBackground(); });
    Kit::TextButton(root, "Decline", Translate("No thanks"))
        .At(Anchor::Center, 0, -530)
        .OnClick(screen, &ContinueScreen::Skip);

    // Has to come last, since it uses the canvas group and the dial that were stored above.
    screen.Deactivate();
    return screen;
}

void ContinueScreen::Show() {
    // These tests come before anything is shown. Each `Skip` also clears `canShowPopupContinue`,
    // so the panel that follows makes no revive offer of its own while that stays false.
    if (const TimeLevelCounter* timer = TimeLevelCounter::Instance(); timer && timer->IsOutOfTime()) return Skip();
    if (!Publisher::Instance().IsRewardedVideoAvailable() || CurrentLevel::Get() < FirstOfferLevel) return Skip();
    if (const MiniGameLevel* game = MiniGameLevel::Current(); game && !game->offersContinue) return Skip();

    // A mini-game hides the line about moves, though its text is still set below.
    textMoreMove->object.SetActive(!GlobalVariables::Instance().IsMiniGameMode());
    textMoreMove->SetText(ReviveButtonAtGameOver::OfferText());
    reviveButtonAtGameOver->Show();
    ButtonBackInGame::Instance()->Hide();

    // Ends the tweens of an earlier showing first, so that two countdowns or two pulses never run
    // on the same ring.
    Deactivate();
    SUtil::EnableCG(*canvasGroup, 0);
    titleUnfold->SetBeginStateImmediately();
    titleUnfold->SetEndState();
    // The curve peaks at a quarter and three quarters of the 2 seconds, so the dial beats at 0.5
    // and 1.5 seconds. It loops until `Deactivate` kills it.
    SUtil::SetAndDoScale(parentFillImage->transform, 1, PulseScale, PulseSeconds)
        .SetEase(animCurveScale)
        .SetLoops(Tween::Forever, LoopType::Yoyo);
    StartRoutine(CountDown());
}

// The ring is refilled at once but starts to empty only after the fade, so the player has 0.25 + 3
// = 3.25 seconds in all. The sequence runs in unscaled time, so a paused game does not hold it up.
Routine ContinueScreen::CountDown() {
    fillImageCountdown->fillAmount = 1;
    co_await Finished(Tweens::Sequence(*this)
                          .Append(Tweens::Fade(*canvasGroup, 1, FadeSeconds))
                          .Append(Tweens::FillAmount(*fillImageCountdown, 0, CountdownSeconds).SetEase(Ease::Linear))
                          .Unscaled());
    Skip();
}

// A refusal on this screen's own button closes the screen and opens the panel.
void ContinueScreen::Skip() {
    reviveButtonAtGameOver->OnRVDone(false);
}

void ContinueScreen::Deactivate() {
    // Two kills are needed, because the countdown belongs to this component and the pulse to the
    // dial's transform.
    SUtil::DisableCG(canvasGroup);
    Tweens::Kill(*this);
    Tweens::Kill(parentFillImage->transform);
}

}  // namespace Gonflo
