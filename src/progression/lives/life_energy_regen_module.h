#pragma once

#include "engine/core/event.h"

namespace Gonflo {

class LifeEnergyController;

/// Gives lives back one at a time by the wall clock. While they are full its timer is parked in the past.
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

    LifeEnergyController& lives;
};

}  // namespace Gonflo
