/*
 * Builds a looping hand and a speech bubble, and runs the hint from showing to dismissal. The
 * timed Show subscribes to touches and starts a wait, during which Hide returns at once. After the
 * wait, a touch makes Hide fade the group and finish in ForceHideTutoNoFade. A completed level or
 * an unloaded scene goes straight to that last step.
 */
#include "frontend/widgets/ui_tuto_container.h"

#include "engine/core/scenes.h"
#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/tween/animator.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_tweens.h"
#include "framework/events/game_events.h"
#include "framework/localization/qz_localization_manager.h"
#include "framework/utility/scene/s_util.h"
#include "gameplay/tutorials/clear_over_balloons.h"
#include "startup/config/ab_test_handler.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr float ReadingSeconds = 2;
constexpr float FadeSeconds = 1;
constexpr float PulseDepth = 0.015f;
constexpr float PulseSeconds = 0.5f;

/// As shares of the screen, because the room grows with its height.
constexpr Vec2 FingerAnchor{0.5f, 0.4f};
constexpr Vec2 BubbleAnchor{0.5f, 0.14f};
/// Where the hand's picture has its fingertip.
constexpr Vec2 FingerTip{0.41f, 0.92f};
constexpr Vec2 HandLift{40, -50};

/// The hand comes down and stays for `heldShare` of the clip, while a ring swells from under it as a balloon would.
Clip Press(RectTransform& hand, Box& ring, float seconds, float heldShare) {
    constexpr float Travel = 0.15f;
    const auto pose = [&hand, &ring, heldShare](float t) {
        const float liftAt = Travel + heldShare;
        // Rises from 0 to 1 over the first 0.15 of the clip and falls again from `liftAt`. With a
        // `heldShare` of 0.6 the hand lifts at 0.75 and is up at 0.9. Keep `heldShare` at 0.7 or
        // less, or the loop restarts before the hand is up and it jumps.
        const float down = SmoothStep(0, 1, InverseLerp(0, Travel, t) - InverseLerp(liftAt, liftAt + Travel, t));
        hand.SetAnchoredPosition(HandLift * (1 - down));
        hand.transform.SetLocalScale(Lerp(1.15f, 1, down));
        ring.transform.SetLocalScale(InverseLerp(Travel, liftAt, t));
        ring.color.a = down;
    };
    return {.seconds = seconds, .pose = pose, .loop = true};
}

}  // namespace

UITutoContainer& UITutoContainer::Build(Object& root) {
    auto& hint = root.Add<UITutoContainer>();
    hint.tutoTexts = {"Hold down to inflate balloons!"};
    hint.canvasGroup = root.Add<CanvasGroup>();

    Object& finger = AddUi(root, "Finger", Place::At(FingerAnchor));
    // It shows the finger where the player's own goes, and stays over the balloon that grows there.
    finger.Add<DeclaredOverlap>().overTheScene = true;
    Box& ring = *Kit::Panel(finger, "Ring", Vec2(240), Tone::Pink.top.WithAlpha(0.45f), Box::Round);
    ring.Border(10, Color::White);
    RectTransform& hand = Kit::Icon(finger, "Hand", "icons/hand", 190).Rect();
    // With the pivot on the fingertip, the tilt and the change of scale turn about the point that
    // presses, which lands on the anchor.
    hand.SetPlace(hand.GetPlace().Pivot(FingerTip));
    hand.transform.SetLocalAngle(20);
    hint.handAnimator = finger.Add<Animator>();
    hint.handAnimator->Add(HoldAnimation, Press(hand, ring, 2.2f, 0.6f))
        .Add(TapAnimation, Press(hand, ring, 0.9f, 0.2f));
    hint.handAnimator->defaultClip = HoldAnimation;

    auto bubble = Kit::SpeechBubble(root, "Bubble", "", Anchor::Top).Size(880, 170).At(BubbleAnchor);
    hint.imageBack = bubble.Root();
    ClearOverBalloons::AddTo(bubble.Root());
    hint.text = bubble->label;

    Framework::Events().levelCompletedEvent.Listen(hint, [&hint](int, bool, int) { hint.ForceHideTutoNoFade(); });
    Use<Scenes>().unloaded.Subscribe(hint, [&hint](int) { hint.ForceHideTutoNoFade(); });
    root.SetActive(false);
    return hint;
}

void UITutoContainer::Show() {
    // This test belongs to the overload without a time; a direct call with a wait passes it by.
    if (!ABTestHandlerSO::Instance().tutorialSettings.UseAnimatedTutorials) Show(ReadingSeconds);
}

void UITutoContainer::Show(float waitTime) {
    if (ABTestHandlerSO::Instance().NEW_TUTORIALS) return;
    // A fade still running from Hide would go on lowering the alpha of the hint that is being
    // shown again.
    StopTweens();
    UIElement::Show();
    SetText(GetTutoText());
    EnableTouch();
    // A wait left from an earlier Show would otherwise end first and allow dismissal too soon.
    StopAllRoutines();
    StartRoutine(AllowDismissalAfter(waitTime));

    // The bubble pulses between 1 and 0.985, half a second each way.
    SUtil::SetAndDoScale(imageBack->transform, 1, 1 - PulseDepth, PulseSeconds)
        .SetEase(Ease::InBack)
        .SetLoops(Tween::Forever, LoopType::Yoyo);
}

Routine UITutoContainer::AllowDismissalAfter(float seconds) {
    canBeDisabled = false;
    co_await RealSeconds(seconds);
    canBeDisabled = true;
}

void UITutoContainer::Hide() {
    if (!canBeDisabled || !object.ActiveSelf()) return;
    // Further touches during the fade would start it afresh.
    DisableTouch();
    Tweens::Kill(*canvasGroup);
    Tweens::Fade(*canvasGroup, 0, FadeSeconds).OnComplete(*this, [this] {
        SetAnimator(HoldAnimation);
        ForceHideTutoNoFade();
    });
}

void UITutoContainer::ForceHideTuto() {
    // Hide refuses while this is false, so it has to be set before the call below.
    canBeDisabled = true;
    StopTweens();
    StopAllRoutines();
    Hide();
}

void UITutoContainer::ForceHideTutoNoFade() {
    canBeDisabled = true;
    StopTweens();
    // The qualified call skips this class's own Hide, which would wait and fade.
    UIElement::Hide();
}

void UITutoContainer::SetText(std::string_view translated) {
    text->SetText(translated);
}

void UITutoContainer::SetAnimator(std::string_view animatorName) {
    // Checked before anything changes, so an unknown name leaves the current clip as it was.
    if (!handAnimator->Has(animatorName))
        throw std::invalid_argument(fmt::format("The hint's hand has no animation \"{}\"", animatorName));
    handAnimator->defaultClip = animatorName;
    handAnimator->Play(animatorName);
}

std::string UITutoContainer::GetTutoText() {
    return Translate(SUtil::Get(tutoTexts, int(tutoIndex++)));
}

void UITutoContainer::EnableTouch() {
    // Show can run again while still subscribed; dropping the old subscriptions first keeps one
    // per notice.
    DisableTouch();
    Gestures& gestures = Use<Gestures>();
    // Listening for the release too lets a finger that went down during the wait dismiss the hint
    // when it lifts.
    for (auto* notice : {&gestures.touchDown, &gestures.touchUp})
        notice->Subscribe(*this, [this](const Gesture&) { Hide(); });
}

void UITutoContainer::DisableTouch() {
    Gestures& gestures = Use<Gestures>();
    gestures.touchDown.Unsubscribe(*this);
    gestures.touchUp.Unsubscribe(*this);
}

void UITutoContainer::StopTweens() {
    Tweens::Kill(*canvasGroup);
    Tweens::Kill(imageBack->transform);
}

}  // namespace Gonflo
