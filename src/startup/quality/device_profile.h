#pragma once

#include "engine/core/component.h"
#include "framework/utility/so_singleton.h"

namespace Gonflo {

/// Times are in seconds.
struct FpsSettings {
    int targetFrameRate = 60;
    float fixedDeltaTime = 1.f / 60;
    float maximumDeltaTime = 1.f / 3;
};

/// The frame-rate profiles.
class QZKeldaSettings : public Framework::SOSingleton<QZKeldaSettings> {
public:
    /// Off, the engine's frame settings are left alone.
    bool overrideFpsSettings = true;
    FpsSettings fps60;
    /// The physics step is the same, because the rules depend on it.
    FpsSettings fps30{.targetFrameRate = 30};

    void SetFpsSettigns(bool isOldDevice) const;
};

/// Applies the device's frame-rate profile, a few frames after it starts, also to a `FrameRateLimiter` beside it.
class OldDeviceDetection : public Engine::Component {
public:
    /// Every device that runs the game keeps up with it: a slow one loses graphics quality instead of frames.
    static constexpr bool CheckIfIsOldDevice() { return false; }

private:
    void Start() override;
    Engine::Routine ApplyProfile();
};

}  // namespace Gonflo
