#pragma once

#include "engine/platform/date_time.h"
#include "framework/utility/singleton_mb.h"

namespace Gonflo {

/// The player's energy, which levels cost and the wall clock gives back. It lasts for the run.
/// Every change raises `onCurrentEnergyUpdated`.
class EnergyCounter : public Framework::SingletonMB<EnergyCounter> {
public:
    static bool IsEnabled();
    /// Energy is on, and the player has reached the level from which it is spent.
    static bool IsActive();

    /// Grants may lift it over the maximum.
    int CurrentEnergy() const { return currentEnergy; }
    /// The seconds until the next unit.
    float NextEnergy() const { return nextEnergy; }
    /// Nothing comes back while this holds.
    bool IsFull() const;

    /// Spends nothing and returns false when there is too little.
    bool UseEnergy(int amount);
    /// What was paid for is written to the saved preferences at once, and flushed.
    void GainEnergy(int amount, bool resetNextEnergyTimer);
    /// The same, with the flush left to the payment that follows, so that a kill keeps both or neither.
    void GainEnergyUnflushed(int amount, bool resetNextEnergyTimer);

private:
    void Awake() override { OnFreshStart(); }
    void Update() override;
    void OnApplicationPause(bool) override { Save(); }
    void OnApplicationQuit() override { Save(); }
    void OnFreshStart();
    void UpdateFrame();
    /// Grants a unit for each whole period, and takes the rest off the countdown.
    void Credit(double seconds);
    void SetCurrentEnergy(int amount);
    /// Writes the amount and the clock to the saved preferences, unflushed.
    void Record();
    void Save();

    int currentEnergy = 0;
    float nextEnergy = 0;
    Engine::DateTime lastTime;
};

}  // namespace Gonflo
