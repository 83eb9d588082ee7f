#pragma once

#include "engine/core/component.h"
#include "frontend/forward.h"

namespace Gonflo {

/// Something that is shown and hidden through a canvas group, at once unless a subclass animates it.
class UIElement : public Engine::Component {
public:
    Engine::Ref<Engine::CanvasGroup> canvasGroup;

    virtual void Show();
    virtual void Hide();

protected:
    virtual void FadeIn();
    virtual void StartAnim() {}
    virtual void FadeOut();
    virtual void StopAnim() {}
};

}  // namespace Gonflo
