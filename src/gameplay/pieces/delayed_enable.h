#pragma once

#include "engine/core/component.h"

namespace Gonflo {

/// Keeps its object away until a while after its room comes into play, and then pops it in.
class DelayedEnable : public Engine::Component {
public:
    /// In unscaled seconds.
    float extraDelayTime = 0;

    void Show();

private:
    void Awake() override;
    void ShowPopup();

    Engine::Vec3 scale{1};
};

}  // namespace Gonflo
