/*
 * Reports the start and the end of each room to analytics, from counters that other code raises
 * during play. AnalyticsNewProgressionEventStart clears them and reports the start; ReportPortion
 * sends the event and clears them again when an attempt ends.
 */
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/flow/moves/canvas_move.h"
#include "gameplay/flow/score/current_level.h"
#include "publisher/publisher.h"
#include "startup/config/ab_test_handler.h"
#include "startup/telemetry/qz_analytics.h"

using namespace Engine;

namespace Gonflo {

// With a list named "main", level 42 and one broken lock, a start gives "_tr_main_00042_2" and any
// other status "_tr_main_00042_1".
std::string GameManager::GetAnalyticsString(int isStart) const {
    return fmt::format("_tr_{}_{:05}_{}", ABTestHandlerSO::Instance().LEVEL_LIST_NAME, CurrentLevel::Get(),
                       isStart + currentLevelIndex);
}

void GameManager::AnalyticsNewProgressionEventStart() {
    // Cleared before the report, so that a start carries zeros. The total of balloons is reset
    // here and not in ResetRoomCounters, so it runs on through a loss.
    ResetRoomCounters();
    portionTime = 0;
    totalNumberOfBalloons = 0;
    ReportPortion(PortionStatus::Start);
}

void GameManager::ReportPortion(PortionStatus status) {
    // A start adds 1 because the index counts broken locks. OnTransitionStep raises the index
    // before it reports completion, so the first room is 0 + 1 at its start and 1 + 0 at its end.
    Json properties = Json::Object({{"portion", GetAnalyticsString(status == PortionStatus::Start ? 1 : 0)},
                                    {"level", CurrentLevel::Get()},
                                    {"app_version", GONFLO_VERSION}});
    // A skip sends just the portion, level, version and status.
    if (status != PortionStatus::Skip) {
        const Json progression = Json::Object(
            {{"status", int(status)}, {"progression01", GONFLO_VERSION}, {"progression02", GetAnalyticsString(0)}});
        Publisher::Instance().TrackCustomEvent({"progression", progression, {}, AnalyticsProviders::PartnerOnly});

        properties.Set("coinsEarnedInPortion", coinsEarnedInPortion);
        properties.Set("numberOfBalloons", numberOfBalloons);
        properties.Set("numberOfExplodeBalloons", numberOfExplodeBalloons);
        properties.Set("numberOfEnemyKilled", numberOfEnemyKilled);
        properties.Set("boosterSteelNumberOfUse", boosterSteelNumberOfUse);
        properties.Set("boosterShrinkNumberOfUse", boosterShrinkNumberOfUse);
        properties.Set("boosterFreezeNumberOfUse", boosterFreezeNumberOfUse);
    }
    const bool endsAttempt = status == PortionStatus::Complete || status == PortionStatus::Fail;
    if (endsAttempt) {
        const CanvasMove* counter = CanvasMove::Instance();
        properties.Set("movesUsed", numberOfBalloons);
        properties.Set("movesLeft", counter ? counter->NumberOfMove() : 0);
        properties.Set("egpsUsed", reviveCount);
        properties.Set("timeSpent", portionTime);
    }
    properties.Set("status", int(status));
    QZAnalytics::TrackCustomEvent("Portion Completed", std::move(properties), "custom");

    // The time and the revives run on through a loss, to cover the whole room.
    if (endsAttempt) ResetRoomCounters();
    // After a loss at 20 seconds and a revive, a win 15 seconds of play later reports 35 seconds.
    if (status == PortionStatus::Complete) {
        reviveCount = 0;
        portionTime = 0;
    }
}

void GameManager::ResetRoomCounters() {
    boosterSteelNumberOfUse = boosterShrinkNumberOfUse = boosterFreezeNumberOfUse = 0;
    coinsEarnedInPortion = numberOfBalloons = numberOfExplodeBalloons = numberOfEnemyKilled = 0;
}

}  // namespace Gonflo
