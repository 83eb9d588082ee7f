#pragma once

#include "framework/utility/singleton_mb.h"
#include "progression/lives/life_energy_god_mode_module.h"
#include "progression/lives/life_energy_regen_module.h"

namespace Gonflo {

/// The player's lives. One is reserved while a level is played, and taken only if the level is abandoned.
/// It lasts for the run, and does nothing at all while lives are switched off.
class LifeEnergyController : public Framework::SingletonMB<LifeEnergyController> {
public:
    using StartAction = std::function<void()>;

    Engine::Event<> onInitialize;
    Engine::Event<> onTakeLife;
    /// With what was to be started, which may be empty.
    Engine::Event<StartAction> onNoMoreLife;
    /// At every change of the player's level.
    Engine::Event<bool> onChangeActive;

    LifeEnergyRegenModule regenModule{*this};
    LifeEnergyGodModeModule godModeModule;

    static bool IsEnabled();
    /// Whether lives count at the player's level.
    bool IsActive() const { return isActive; }
    int CurrentLife() const;
    bool HasMaxLife() const { return CurrentLife() == maxLife; }
    bool IsLifeEnergyReserved() const;

    /// With a life left it runs `callback`; without, it hands it to `onNoMoreLife`.
    bool HasMoreLife(const StartAction& callback = {}) const;
    /// Free while lives do not count, or are infinite.
    void TakeLife();
    void TryTakeReservedLife();
    void UnreserveLife();
    /// Leaves the timer alone.
    void AddLife();
    /// Also restarts the timer.
    void RegenLife() { regenModule.RegenLife(); }
    /// Also fills the lives.
    void AddGodModeTime(float additionalTimeInMinutes);
    void RemoveGodMode() { godModeModule.ResetTimer(); }

private:
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override { TryTakeReservedLife(); }
    void Initialize();
    void RefreshActivity(int currentLevel);
    void ReserveLife();
    void BackToMainMenu();

    bool isActive = false;
    int maxLife = 0;
};

}  // namespace Gonflo
