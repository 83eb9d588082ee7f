#pragma once

#include "engine/core/event.h"

namespace Gonflo {

/// A period of infinite lives. It is counted down in game time, which a paused time scale holds, and ends no later
/// than its saved end on the wall clock. The views show and the charge of a life reads the same one time left, so a
/// life is never charged while infinite lives are shown.
class LifeEnergyGodModeModule {
public:
    Engine::Event<> onGodModeStarted;
    Engine::Event<> onGodModeEnded;

    /// Until the saved end time, in seconds, by the wall clock alone.
    float LeftGodModeTimeInSeconds() const;
    /// What is left of the period, in seconds; 0 once it is over.
    float SecondsLeft() const;
    /// Whether lives are free, and shown as infinite.
    bool IsGodModeActive() const { return SecondsLeft() > 0; }

    /// Takes up a period that was running when the app closed, with no more left than when it was last counted down.
    void Initialize();
    /// Counts down by the frame's scaled time.
    void UpdateGodMode();
    /// Starts a period, or lengthens the one that is running.
    void AddTime(float additionalTimeInMinutes);
    /// Lets the period end three seconds from now.
    void ResetTimer();

private:
    void EndIn(float seconds);
    void End();
    void SaveLeft() const;

    /// In game time; never more than the period's span, which a clock set back cannot lengthen.
    float leftGodModeTimeInSeconds = 0;
};

}  // namespace Gonflo
