#pragma once

#include "engine/core/component.h"

namespace Gonflo {

/// Caps the frame rate by sleeping for the rest of each frame's budget.
class FrameRateLimiter : public Engine::Component {
public:
    /// At least 4. From 60 up there is no cap.
    float maxFrames = 9999;

    /// How long it sleeps after a frame of that length.
    int SleepMilliseconds(float frameSeconds) const;

private:
    void Update() override;
};

}  // namespace Gonflo
