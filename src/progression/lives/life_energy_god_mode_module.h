#pragma once

#include <algorithm>

#include "engine/core/event.h"

namespace Gonflo {

/// A period of infinite lives. Whether lives may be spent is judged by the saved end time on the wall clock; the
/// period is seen to end, by the views and by `onGodModeEnded`, through a countdown in game time, which a paused time
/// scale holds.
class LifeEnergyGodModeModule {
public:
    Engine::Event<> onGodModeStarted;
    Engine::Event<> onGodModeEnded;

    /// Until the saved end time, in seconds.
    float LeftGodModeTimeInSeconds() const;
    /// By the saved end time: whether lives are free.
    bool IsGodModeActive() const { return LeftGodModeTimeInSeconds() > 0; }
    /// The countdown that the views show, in seconds of game time; 0 once the period is seen to end.
    float CountdownSeconds() const { return std::max(leftGodModeTimeInSeconds, 0.f); }
    bool IsCountingDown() const { return leftGodModeTimeInSeconds > 0; }

    /// Takes up a period that was running when the app closed.
    void Initialize();
    /// Counts down by the frame's scaled time.
    void UpdateGodMode();
    /// After a stay in the background, in which no frame ran: the countdown goes no further than the saved end.
    void Resume();
    /// Starts a period, or lengthens the one that is running.
    void AddTime(float additionalTimeInMinutes);
    /// Lets the period end three seconds from now.
    void ResetTimer();

private:
    void EndIn(float seconds);
    void End();

    float leftGodModeTimeInSeconds = 0;
};

}  // namespace Gonflo
