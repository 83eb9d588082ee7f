/*
 * Fades a canvas group by polling: Show and Hide only record a start time, a duration and a
 * direction, and Update derives the alpha from them until the fade is complete.
 */
#pragma once

#include "engine/core/time/time.h"
#include "engine/ui/canvas/canvas_group.h"
#include "framework/utility/singleton_mb.h"

namespace ZendralPackages::Tech {

/// A panel outside the frame that fades in and out. It wakes hidden, and takes touches only once fully shown.
template <class T>
class View : public SingletonMB<T> {
public:
    float fadeInDuration = 0.3f;
    float fadeOutDuration = 0.3f;
    Engine::Ref<Engine::CanvasGroup> group = this->object.template GetOrAdd<Engine::CanvasGroup>();

    Engine::Event<> onShow;
    Engine::Event<> onHide;
    Engine::Event<> onTransitionFinished;

    virtual void Init() {
        visible = false;
        group->alpha = 0;
        SetInteractive(false);
    }

    /// Fades in from transparent, even when it is visible already.
    virtual void Show() {
        Transition(true);
        onShow.Raise();
    }

    virtual void Hide() {
        // A view that is already hidden starts no fade, so onHide is raised without an
        // onTransitionFinished to follow.
        if (visible) Transition(false);
        onHide.Raise();
    }

protected:
    void Awake() override { Init(); }

    void Update() override {
        if (!inTransition) return;
        // A duration of zero finishes on the next Update instead of dividing by zero. At 0.15 s
        // into a fade of 0.3 s, progress is 0.5.
        const float progress = duration > 0 ? Engine::Clamp01((Engine::Time::Now() - startTime) / duration) : 1;
        group->alpha = visible ? progress : 1 - progress;
        if (progress < 1) return;
        // Cleared before the event, so that a listener which calls Show or Hide starts a new fade
        // that is not cancelled here.
        inTransition = false;
        SetInteractive(visible);
        onTransitionFinished.Raise();
    }

private:
    void Transition(bool toVisible) {
        visible = toVisible;
        startTime = Engine::Time::Now();
        duration = visible ? fadeInDuration : fadeOutDuration;
        inTransition = true;
        SetInteractive(false);
    }

    void SetInteractive(bool interactive) { group->interactable = group->blocksRaycasts = interactive; }

    float startTime = 0;
    float duration = 0;
    bool visible = false;
    bool inTransition = false;
};

}  // namespace ZendralPackages::Tech
