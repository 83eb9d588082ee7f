#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "frontend/forward.h"

namespace Gonflo {

/// Squashes the button on its object after a click, and takes no second click meanwhile.
class ButtonAnimation : public Engine::Component {
public:
    void SetInterectable();
    void SetNonInterectable();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnClicked();

    Engine::Vec3 defaultLocalScale{1};
    Engine::Ref<Engine::Button> button;
    Engine::Tween twenner;
};

}  // namespace Gonflo
