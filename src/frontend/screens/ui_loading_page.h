#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "frontend/forward.h"

namespace Gonflo {

/// The bar of the services scene. It creeps until the next scene comes in, races to full, and goes with the one after.
class UILoadingPage : public Engine::Component {
public:
    static UILoadingPage& Build(Engine::Object& root);

    float FillAmount() const;
    /// Colours the ground of the bar.
    void Setup();

private:
    void Start() override;

    void OnActiveSceneChanged();
    Engine::Tween Fill(float seconds);

    Engine::Ref<Engine::Box> background;
    Engine::Ref<Theme::ProgressBar> fillImage;
    Engine::Tween tween;
    bool isFinishing = false;
};

}  // namespace Gonflo
