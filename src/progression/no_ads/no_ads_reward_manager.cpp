/*
 * Builds the three ways of earning a period without ads, switches on the configured one and keeps
 * the dates of the period. Setup runs on enabling and again when the A/B test configuration is
 * initialized, so the choice follows the configuration. The controllers call Activate once their
 * condition is met, and IsActive compares the saved end with the clock. The manager can also bring
 * up the card by itself, at its start or when a game starts.
 */
#include "progression/no_ads/no_ads_reward_manager.h"

#include "engine/platform/clock.h"
#include "framework/events/game_events.h"
#include "gameplay/flow/score/current_level.h"
#include "progression/no_ads/no_ads_reward_level_controller.h"
#include "progression/no_ads/no_ads_reward_watch_controllers.h"
#include "progression/popup_order.h"
#include "startup/boot/so.h"
#include "startup/config/ab_test_handler.h"
#include "startup/telemetry/game_tracking.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {

NoAdsRewardManager& NoAdsRewardManager::Build(Object& root) {
    auto& manager = root.Add<NoAdsRewardManager>();
    Kit::Canvas(root, PopupOrder::NoAdsOffer);
    // The order is a contract with the configuration: type 0 is videos, 1 the target level and 2
    // interstitials. They are built hidden so that Setup decides which one wakes. Setup goes
    // through all three, so the array must be filled before it runs.
    manager.controllers = {NoAdsRewardXRVController::Build(Kit::Group(root, "VideoOffer").Hidden()),
                           NoAdsRewardLevelController::Build(Kit::Group(root, "LevelOffer").Hidden()),
                           NoAdsRewardFSController::Build(Kit::Group(root, "InterstitialOffer").Hidden())};
    Framework::Events().gameHasStartedEvent.Listen(manager, [&manager](bool started) {
        if (started) manager.OnGameStarted();
    });
    return manager;
}

const QW_NoAdsReward& NoAdsRewardManager::Config() {
    return ABTestHandlerSO::Instance().noAdsReward;
}

TimeSpan NoAdsRewardManager::NoAdsDuration() {
    return TimeSpan::FromMinutes(Config().noadsDuration);
}

bool NoAdsRewardManager::IsActive() {
    return Config().Enable && Instance() && Clock::Now() < Instance()->noAdsEndTime.Get();
}

NoAdsRewardController* NoAdsRewardManager::Controller() const {
    const int way = Config().type;
    // A type of -1 or 3 falls outside the array and gives null, so callers must check the result.
    return Config().Enable && way >= 0 && way < std::ssize(controllers) ? controllers[way].Get() : nullptr;
}

void NoAdsRewardManager::Activate() {
    const DateTime now = Clock::Now();
    // Time left over is not added: with a duration of 30 minutes and 10 still to run, the period
    // ends 30 minutes from now, not 40.
    noAdsEndTime.Set(now + NoAdsDuration());
    noAdsStartTime.Set(now);
    GameTracking::NoAdsRewardActivate(Config().type);
}

void NoAdsRewardManager::OnEnable() {
    SO::OnABTestInitializedEvent().Subscribe(*this, &NoAdsRewardManager::Setup);
    Setup();
}

void NoAdsRewardManager::OnDisable() {
    SO::OnABTestInitializedEvent().Unsubscribe(*this);
}

void NoAdsRewardManager::Setup() {
    // All go off before one goes on, so a changed type cannot leave two offers active.
    for (NoAdsRewardController* controller : controllers) controller->object.SetActive(false);
    if (NoAdsRewardController* chosen = Controller()) chosen->object.SetActive(true);
}

void NoAdsRewardManager::Start() {
    if (Config().ShowPopupOnStart) DisplayPopupOnce();
}

void NoAdsRewardManager::OnGameStarted() {
    if (Config().ShowPopupOnLvlStart && !IsActive() && CurrentLevel::Get() >= Config().ShowPopupFromLvl)
        DisplayPopupOnce();
}

void NoAdsRewardManager::DisplayPopupOnce() {
    // The controller is checked first, so a call without an offer does not use up the one showing.
    // Start and OnGameStarted share the flag, and whichever comes first takes it.
    if (Controller() && !std::exchange(oneTimePopup, true)) Controller()->DisplayPopupInTurn();
}

}  // namespace Gonflo
