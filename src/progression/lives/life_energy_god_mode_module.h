#pragma once

#include "engine/core/event.h"

namespace Gonflo {

/// A period of infinite lives, which ends by the wall clock.
class LifeEnergyGodModeModule {
public:
    Engine::Event<> onGodModeStarted;
    Engine::Event<> onGodModeEnded;

    float LeftGodModeTimeInSeconds() const;
    bool IsGodModeActive() const { return LeftGodModeTimeInSeconds() > 0; }

    /// Takes up a period that was running when the app closed.
    void Initialize();
    void UpdateGodMode();
    /// Starts a period, or lengthens the one that is running.
    void AddTime(float additionalTimeInMinutes);
    /// Lets the period end three seconds from now.
    void ResetTimer();

private:
    void EndIn(float seconds);

    bool isRunning = false;
};

}  // namespace Gonflo
