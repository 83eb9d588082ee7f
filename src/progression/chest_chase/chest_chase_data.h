#pragma once

#include <cstdint>

#include "engine/core/event.h"
#include "framework/utility/so_singleton.h"

namespace Gonflo {

/// The chest chase: reach a level before the time runs out. Holds its tuning, from content/tables/chest_chase.json,
/// and reads its state from the saved preferences at every call. Moments are Unix seconds, and lengths are seconds.
class ChestChaseData : public Framework::SOSingleton<ChestChaseData> {
public:
    int CoinsPerChest = 0;
    int TicketsPerChest = 0;
    int EventDuration = 0;
    int EventCooldown = 0;
    int LevelsToOpenChest = 0;
    /// Raised while the event still reads as started.
    Engine::Event<> OnEventFinished;

    ChestChaseData();

    /// Negative switches the event off.
    int UnlockLevel() const;
    std::int64_t EventFinishTimestamp() const;
    std::int64_t CooldownEndTimestamp() const;
    /// Of the current event or the last one.
    int LevelToFinishChase() const;
    /// From its start until its result is shown, which can be long after it stops running.
    bool IsEventStarted() const;
    bool IsEventRunning() const { return CurrentEventTimeLeft() > 0; }
    /// Also below the unlock level.
    bool IsEventOnCooldown() const;
    bool IsTargetReached() const;
    /// Both turn negative once their moment has passed.
    std::int64_t CurrentEventTimeLeft() const;
    std::int64_t CurrentCooldown() const;

    void StartEvent();
    /// Starts the cooldown.
    void FinishEvent();
    /// Stops the clock.
    void PlayerWonChase();
};

}  // namespace Gonflo
