#pragma once

#include "engine/core/component.h"

namespace Gonflo {

/// Makes its object breathe while it is enabled, if the menu settings ask for that.
class ButtonScaleAnim : public Engine::Component {
public:
    float scaleTo = 0.95f;

protected:
    void Awake() override { defaultScale = transform.LocalScale(); }
    void OnEnable() override;
    void OnDisable() override;

    Engine::Vec3 defaultScale{1};
};

/// The same breathing, for a button.
class AnimButton : public ButtonScaleAnim {};

}  // namespace Gonflo
