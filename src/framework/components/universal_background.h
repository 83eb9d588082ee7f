#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/canvas_group.h"

namespace Gonflo {

/// A panel that fades in and out, and stops the finger from the start of the one to the end of the other.
/// It wakes hidden.
class UniversalBackground : public Engine::Component {
public:
    using Callback = std::function<void()>;

    Engine::Ref<Engine::CanvasGroup> canvasGroup = object.GetOrAdd<Engine::CanvasGroup>();
    float showDuration = 0.25f;
    float hideDuration = 0.25f;
    Engine::Event<> shown;
    Engine::Event<> hidden;

    /// Asking again for a fade that is under way joins it. Asking for the other one drops it, with its callbacks.
    void Show(Callback onComplete = {});
    void Hide(Callback onComplete = {});
    void ShowImmediately();
    void HideImmediately();

protected:
    void Awake() override { HideImmediately(); }

private:
    void FadeTo(bool visible, Callback onComplete);
    void CancelFade();
    void Arrive(bool visible);

    Engine::Tween fade;
    bool fadingIn = false;
    std::vector<Callback> waiting;
};

}  // namespace Gonflo
