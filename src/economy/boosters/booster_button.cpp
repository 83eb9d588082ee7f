/*
 * Ties one button to one booster's config: stock changes redraw its badge, and a press spends the
 * booster. It also runs two introductions. StartNewTutorial starts a routine that judges each
 * frame whether to hold an overlay and a hand over the button, until HideTutorial ends it. The
 * config's onTutorialShown event instead flies an icon in, unless the new tutorials are on.
 */
#include "economy/boosters/booster_button.h"

#include "economy/boosters/generic_booster_config.h"
#include "engine/platform/screen.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"
#include "framework/audio/sound_manager.h"
#include "framework/injection/project_context.h"
#include "framework/ui/ui_frame.h"
#include "frontend/screens/offers/booster_tutorial_overlay.h"
#include "frontend/widgets/pointing_hand.h"
#include "gameplay/balloons/balloon_manager.h"
#include "startup/config/ab_test_handler.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr int OverOverlayOrder = 31000;
constexpr float FlyInDelay = 0.1f;
// Matches the sequence in FlyIconIn: growing 0.2, punching 0.5 and moving 0.5 end at 1.2, while
// the shrink inserted at 1.1 lasts 0.3 and ends at 1.4. Change them together, or the sound misses
// the landing.
constexpr float FlyInSeconds = 1.4f;

}  // namespace

BoosterButton& BoosterButton::Build(Theme::ChunkyButton& button, Object& slot, GenericBoosterConfig& config) {
    Object& root = button.object;
    auto& booster = root.Add<BoosterButton>();
    booster.config = config;
    booster.button = button;
    booster.root = slot;
    booster.canvas = root.Add<Canvas>();
    booster.tutorialRoot = AddPointingHand(root);
    booster.tutorialRoot->SetActive(false);

    Theme::Badge& count = *Kit::Badge(*button.body);
    const auto refresh = [&count, &config] { count.Show(std::to_string(config.Count())); };
    // The event reports only later changes, so the first count is drawn by hand.
    refresh();
    config.onCountChanged.Subscribe(booster, refresh);
    config.onTutorialShown.Subscribe(booster, &BoosterButton::ShowTutorial);
    button.clicked.Subscribe(booster, &BoosterButton::OnClick);
    return booster;
}

void BoosterButton::SetInteractable(bool interactable) {
    button->SetInteractable(interactable);
}

void BoosterButton::OnDisable() {
    HideTutorial();
    if (iconClone) iconClone->Destroy();
}

void BoosterButton::OnClick() {
    if (config->inUse) return;
    HideTutorial();
    // Use fires the effect even with nothing in stock, so the stock has to be checked here.
    if (config->Count() > 0) config->Use(TransactionInfo::FromLevel);
}

void BoosterButton::StartNewTutorial() {
    if (!config->Available() || config->Count() <= 0) return;
    root->SetActive(true);
    // A repeated call replaces the running loop, so that two of them never steer the same overlay.
    StopAllRoutines();
    StartRoutine(PointOut());
}

// The overlay lets no finger into the room, so it steps aside whenever the button would not dismiss it. It points
// the button out until it is pressed, also when the booster was introduced before: a room may teach it again.
Routine BoosterButton::PointOut() {
    for (isPointingOut = true; isPointingOut;) {
        const bool isHolding = BalloonManager::Instance() && BalloonManager::Instance()->IsBalloonInflating();
        SetPointedOut(IsWorthPressing() && !isHolding);
        co_await NextFrame();
    }
}

bool BoosterButton::IsWorthPressing() const {
    return button->Interactable() && !config->inUse;
}

void BoosterButton::SetPointedOut(bool pointedOut) {
    // The hand's active state doubles as the record of what is shown. PointOut calls this every
    // frame, and without this check it would open a new overlay each time.
    if (pointedOut == tutorialRoot->ActiveSelf()) return;
    tutorialRoot->SetActive(pointedOut);
    if (pointedOut) {
        BoosterTutorialOverlayParams lesson;
        lesson.title = config->tutorialHeader;
        lesson.description = config->tuturialDescription;
        if (auto* overlay = Framework::Resolve<Framework::UIFrame>().Open<BoosterTutorialOverlay>(lesson))
            overlay->PointAt(button->rect);
        canvas->OverrideSorting(OverOverlayOrder);
    } else {
        if (auto* overlay = FindInScene<BoosterTutorialOverlay>()) overlay->UI_Close();
        canvas->overrideSorting = false;
    }
}

void BoosterButton::HideTutorial() {
    // With no hand showing there is no lesson to end, so an ordinary press or disabling does not
    // mark the tutorial as shown.
    if (!tutorialRoot || !tutorialRoot->ActiveSelf()) return;
    // Cleared first, or the loop would go on and point the button out again on a later frame.
    isPointingOut = false;
    SetPointedOut(false);
    config->SetHasShownTuto(true);
}

void BoosterButton::ShowTutorial(bool needShowTutor) {
    if (needShowTutor && !ABTestHandlerSO::Instance().NEW_TUTORIALS)
        CallAfter(
            *this, FlyInDelay, [this] { FlyIconIn(); }, TimeBase::Unscaled);
}

void BoosterButton::FlyIconIn() {
    root->SetActive(true);
    // The slot is switched on even when the button is out of view; only the flight is skipped
    // then.
    if (!object.ActiveInTree()) return;
    Image& icon = *Kit::Icon(object, "FlyingIcon", config->icon.Name(), 250);
    iconClone = icon.object;
    icon.transform.SetPosition2D(Screen::Size() / 2.f);
    icon.transform.SetLocalScale(0);
    Tweens::Sequence(icon)
        .Append(Tweens::Scale(icon.transform, 1, 0.2f))
        .Append(Tweens::PunchScale(icon.transform, Vec3(0.2f), 0.5f))
        .Append(Tweens::AnchoredMove(icon.rect, {}, 0.5f).SetEase(Ease::InQuad))
        .Insert(1.1f, Tweens::Scale(icon.transform, 0, 0.3f));
    CallAfter(
        icon, FlyInSeconds, [] { SoundManager::PlayFX(SoundFX::SOUND_TWO_NOTES_UI_KEY); }, TimeBase::Unscaled);
}

}  // namespace Gonflo
