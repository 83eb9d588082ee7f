#pragma once

#include "engine/core/event.h"
#include "engine/platform/date_time.h"

namespace Gonflo {

class LifeEnergyController;

/// Gives lives back one at a time by the wall clock. While they are full its timer is parked in the past.
///
/// Time is counted only from the latest time that it has seen: a clock set back stalls the timer until it passes that
/// time again, so that setting it back and forward again gives nothing.
class LifeEnergyRegenModule {
public:
    Engine::Event<> onRegenLife;

    explicit LifeEnergyRegenModule(LifeEnergyController& lives) : lives(lives) {}

    /// Negative once the time has passed.
    float NextRegenTimeInSeconds() const;
    /// Grants the lives that fell due while the app was closed.
    void Initialize();
    /// Grants one life if it is due, however long ago.
    void UpdateRegen();
    /// Grants one life now, and starts on the next.
    void RegenLife();
    void SetNextRegenTime();

private:
    /// Returns the seconds until the life after those that it granted.
    float RegenOffline(float nextRegenTimeInSeconds);
    /// The wall clock, or the latest time seen if that is later.
    Engine::DateTime Now();
    void SetDueIn(float seconds);

    LifeEnergyController& lives;
    Engine::DateTime latestSeen;
};

}  // namespace Gonflo
