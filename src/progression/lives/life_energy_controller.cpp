/*
 * Keeps the count of lives and the reservation in the preferences, and charges a life when a
 * started level is abandoned. Starting a game reserves a life, winning releases it, and going back
 * to the menu or quitting turns it into a loss. The regen and god mode modules hold the timers,
 * and are ticked from here while lives count at the player's level.
 */
#include "progression/lives/life_energy_controller.h"

#include "engine/storage/prefs.h"
#include "frontend/screens/top_bar/top_border_handler.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/flow/score/current_level.h"
#include "startup/config/ab_test_handler.h"

using namespace Engine;

namespace Gonflo {
namespace {

/// Lives that came back while the game was closed are added one by one.
constexpr int MostLives = 999;

constexpr const char* CURRENT_LIFE_ENERGY_KEY = "CurrentLifeEnergy";
constexpr const char* IS_LIFE_ENERGY_RESERVED_KEY = "IsLifeEnergyReserved";

const LifeEnergyConfig& Config() {
    return ABTestHandlerSO::Instance().lifeEnergy;
}

}  // namespace

bool LifeEnergyController::IsEnabled() {
    return Config().isEnabled;
}

void LifeEnergyController::Start() {
    if (!IsEnabled()) return;
    // Comes before Initialize because CurrentLife clamps to it, and would read 0 while it is still
    // 0.
    maxLife = Clamp(Config().maxLife, 0, MostLives);
    Initialize();
    BalloonManager::OnGameStart().Subscribe(*this, &LifeEnergyController::ReserveLife);
    GameManager::OnSuccessLevel().Subscribe(*this, &LifeEnergyController::UnreserveLife);
    TopBorderHandler::Instance()->onBackToMainMenu.Subscribe(*this, &LifeEnergyController::BackToMainMenu);
    object.Add<Framework::QZGameEventListenerT<int>>(CurrentLevel::Instance().onChangeCurrentLevel)
        .response.Subscribe(*this, &LifeEnergyController::RefreshActivity);
}

void LifeEnergyController::Initialize() {
    // A reservation left by an app that was killed must not be charged when this run quits.
    UnreserveLife();
    regenModule.Initialize();
    godModeModule.Initialize();
    // Activity is settled before onInitialize is raised, so its listeners can already ask
    // IsActive.
    RefreshActivity(CurrentLevel::Get());
    onInitialize.Raise();
}

void LifeEnergyController::RefreshActivity(int currentLevel) {
    isActive = currentLevel >= Config().enableFromLevel && IsEnabled();
    onChangeActive.Raise(isActive);
}

void LifeEnergyController::Update() {
    if (!isActive) return;
    regenModule.UpdateRegen();
    godModeModule.UpdateGodMode();
}

int LifeEnergyController::CurrentLife() const {
    // Clamped on reading, so a lowered maximum needs no migration: 7 saved lives under a maximum
    // of 5 read as 5, which counts as full. With nothing saved the player starts full.
    return Clamp(Prefs::GetInt(CURRENT_LIFE_ENERGY_KEY, maxLife), 0, maxLife);
}

bool LifeEnergyController::HasMoreLife(const StartAction& callback) const {
    if (CurrentLife() <= 0) {
        onNoMoreLife.Raise(callback);
        return false;
    }
    if (callback) callback();
    return true;
}

void LifeEnergyController::TakeLife() {
    if (!isActive || godModeModule.IsGodModeActive() || CurrentLife() <= 0) return;
    // With full lives the timer is parked, even if a clock that was set back puts it in the future.
    const bool isTimerParked = HasMaxLife() || regenModule.NextRegenTimeInSeconds() <= 0;
    Prefs::SetInt(CURRENT_LIFE_ENERGY_KEY, CurrentLife() - 1);
    if (isTimerParked) regenModule.SetNextRegenTime();
    // Clears the reservation so that quitting after going back to the menu does not charge the
    // same level twice.
    UnreserveLife();
    onTakeLife.Raise();
}

void LifeEnergyController::AddLife() {
    if (!HasMaxLife()) Prefs::SetInt(CURRENT_LIFE_ENERGY_KEY, CurrentLife() + 1);
}

void LifeEnergyController::AddGodModeTime(float additionalTimeInMinutes) {
    Prefs::SetInt(CURRENT_LIFE_ENERGY_KEY, maxLife);
    regenModule.RegenLife();
    godModeModule.AddTime(additionalTimeInMinutes);
}

bool LifeEnergyController::IsLifeEnergyReserved() const {
    return Prefs::GetInt(IS_LIFE_ENERGY_RESERVED_KEY) == 1;
}

void LifeEnergyController::ReserveLife() {
    if (isActive) Prefs::SetInt(IS_LIFE_ENERGY_RESERVED_KEY, 1);
}

void LifeEnergyController::UnreserveLife() {
    // Does not ask whether lives are active, so a reservation can be released even after the level
    // rules have changed.
    if (IsLifeEnergyReserved()) Prefs::SetInt(IS_LIFE_ENERGY_RESERVED_KEY, 0);
}

void LifeEnergyController::TryTakeReservedLife() {
    if (IsLifeEnergyReserved()) TakeLife();
}

void LifeEnergyController::BackToMainMenu() {
    const BalloonManager* balloons = BalloonManager::Instance();
    // There is no balloon manager outside a level, and leaving before the game has started costs
    // nothing.
    if (balloons && balloons->GameHasStarted()) TryTakeReservedLife();
}

}  // namespace Gonflo
