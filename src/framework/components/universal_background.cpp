/*
 * Fades a panel and tells those waiting when it is done. Show and Hide join or replace the fade in
 * FadeTo, while the immediate calls skip it; both ways end in Arrive, which sets the final state
 * and notifies.
 */
#include "framework/components/universal_background.h"

#include "engine/ui/ui_tweens.h"

using namespace Engine;

namespace Gonflo {

void UniversalBackground::Show(Callback onComplete) {
    canvasGroup->interactable = canvasGroup->blocksRaycasts = true;
    FadeTo(true, std::move(onComplete));
}

void UniversalBackground::Hide(Callback onComplete) {
    FadeTo(false, std::move(onComplete));
}

void UniversalBackground::ShowImmediately() {
    CancelFade();
    Arrive(true);
}

void UniversalBackground::HideImmediately() {
    CancelFade();
    Arrive(false);
}

void UniversalBackground::FadeTo(bool visible, Callback onComplete) {
    if (!fade.IsAlive() || fadingIn != visible) {
        CancelFade();
        fadingIn = visible;
        fade = Tweens::Fade(*canvasGroup, visible ? 1 : 0, visible ? showDuration : hideDuration);
        fade.OnComplete(*this, [this, visible] { Arrive(visible); });
    }
    // Queued last, since CancelFade empties the list and would drop this callback too.
    if (onComplete) waiting.push_back(std::move(onComplete));
}

void UniversalBackground::CancelFade() {
    fade.Kill();
    waiting.clear();
}

void UniversalBackground::Arrive(bool visible) {
    // A listener may start the next fade.
    fade = {};
    // The list is emptied before anyone is called, so a callback that starts a new fade queues for
    // that one and leaves this loop's vector alone.
    const std::vector<Callback> callbacks = std::exchange(waiting, {});
    canvasGroup->alpha = visible ? 1 : 0;
    canvasGroup->interactable = canvasGroup->blocksRaycasts = visible;
    (visible ? shown : hidden).Raise();
    for (const Callback& callback : callbacks) callback();
}

}  // namespace Gonflo
