/*
 * Copies the publisher's remote records into this object and GlobalVariables, then derives the
 * values that need checking or unpacking. UpdateZendralRemoteSettings drives it all in one
 * uninterrupted call: records first, then the level list and mini-game order that depend on them.
 * A routine waiting for the level manager therefore never sees the work half done.
 */
#include "startup/config/ab_test_handler.h"

#include "engine/platform/platform.h"
#include "publisher/publisher.h"
#include "startup/config/global_variables.h"
#include "startup/config/level_manager.h"
#include "startup/quality/auto_quality_data.h"

using namespace Engine;

namespace Gonflo {
namespace {

/// Beyond any player's reach, yet small enough to be multiplied by a mini-game's place in the order.
constexpr int RarestMiniGames = 100'000;
/// Each place in the order is a cell of the mini-games' grid, built at once: a longer order would only stall the map.
constexpr std::size_t LongestMiniGameOrder = 100;

// Each slot is filled with the record of its own type, so the order of the arguments does not
// matter, but two slots of one type would receive the same record.
template <class... Records>
void Request(Records&... slots) {
    ((slots = Publisher::Instance().Get<Records>()), ...);
}

}  // namespace

void ABTestHandlerSO::UpdateZendralRemoteSettings() {
    LoadRemoteConfig();
    LoadABTestList();
    // These two are read later, by those who need them, and must not pass for unknown.
    Publisher::Instance().Get<ABTCoinsPrice>();
    Publisher::Instance().FindRecord(AutoQualityData::RecordName);
    // Must follow every read above, since a record not yet asked for would be reported as unknown.
    Publisher::Instance().WarnOfUnknownRecords();

    // LoadABTestList has to run before this, as it fills in the list name. This call also ends the
    // wait in SceneRouter.
    LevelManager::Instance().INIT_LEVEL_MANAGER(LEVEL_LIST_NAME);
    std::vector<std::string>& order = miniGamesOrder.miniGamesList;
    if (order.size() > LongestMiniGameOrder) {
        Log::Warning("Configuration: MiniGamesOrder.miniGamesList has {} names, and only the first {} are played",
                     order.size(), LongestMiniGameOrder);
        // Shortened after the warning, which reports the full count, and before OrderMiniGames
        // copies the list.
        order.resize(LongestMiniGameOrder);
    }
    GlobalVariables::Instance().OrderMiniGames(order);
    Platform::SetRenderFrameInterval(1);
    CheckOverrideMaxEnemyHardLevel();
}

void ABTestHandlerSO::CheckOverrideMaxEnemyHardLevel() {
    // It can only switch the override off. It must come after LoadABTestList, which would
    // otherwise overwrite the result.
    if (counterNoOverrideMaxEnemyHardLevel.ACTIVATED()) HARDER_LEVEL_OVERRIDE_ENNEMY_CAP = false;
}

void ABTestHandlerSO::LoadRemoteConfig() {
    GlobalVariables& globals = GlobalVariables::Instance();
    Request(notifMinutesTest, counterNoOverrideMaxEnemyHardLevel, fixChurnLevels, energy, miniGamesQZFixCollision,
            incrementalMovesInTransitions, fps30Android60iOS, miniGamesProgressionAtEnd, popupReviveCanBeClosed,
            hideBannerInGameOnly, miniGamesBadgeInGame, miniGamesFrequency, miniGamesUIButtonBack, rvForMiniGames,
            miniGamesCarousel, useRemoteMiniGamesList, miniGamesOrder, unlockMiniGames, enemySpeedCoef, lockValueCoef,
            enemyExplosionTimeCoef, tutorialSettings, balloonSettings, noRopeSounds, noRopeHaptics, showBannerLogic,
            inflateSlower, inflateSpeedCoef, gradientBalloon, globals.gameConfig, globals.analyticsLogs,
            globals.remoteLoopConfig, globals.autoQualitySettings, quickWinsV1, quickWinsV2, inflation, weight,
            lostMoves, ballRotation, ballSpeed, rope, uiPowerups, inGameModes, feverMode, bombMode, hardLvls,
            loadingScreen, topBorder, miniGamesPopup, testFixs, juiciness, ballSelect, bonusLevel, gameBG, ballText,
            puzzleLvl, missions, noAdsReward, bannerAd, levelColorTest, rvUpgradeWhenNoCoinsTest, skipItTest,
            timeCounterConfig, dioramaConfig, lifeEnergy, dailyReward, battlePass, movesDifficulty, brassfoldMaster,
            visualRework, incrementalTest, teamLeaderboard);

    const int frequency = miniGamesFrequency.MiniGameFreqOnSagaMap();
    // Values below 1 fall back to the record's default, and large ones are capped: 0 gives the
    // default, 250,000 gives 100,000. GetMiniGameName divides by this number, so it must never be
    // 0.
    miniGameFreqOnSagaMap =
        frequency >= 1 ? std::min(frequency, RarestMiniGames) : MiniGamesFrequency().MiniGameFreqOnSagaMap();
    lostMovesByEnemy = lostMoves.lostMovesByEnemy;
    // This test has ended: no cohort goes back to the fixed lists.
    useRemoteMiniGamesList.ActivatedOnIos = useRemoteMiniGamesList.ActivatedOnAndroid = true;
}

void ABTestHandlerSO::LoadABTestList() {
    // Seen through its base type, the object is asked for as an ABTestList, and assigning to it
    // replaces only the switches, leaving the other records alone.
    ABTestList& list = *this;
    Request(list);
    if (Publisher::Instance().IsChinaBuild()) list = {};

    // Two entries are needed: {4, 3} sets the first level to 4 and the frequency to 3, and further
    // entries are ignored. With none or one, the offer is off and both numbers keep their -1.
    PRE_LEVEL_BOOSTER = PRE_LEVEL_BOOSTER_FREQ.size() > 1;
    if (!PRE_LEVEL_BOOSTER) return;
    PRE_LEVEL_BOOSTER_FIRST_LEVEL = PRE_LEVEL_BOOSTER_FREQ[0];
    PRE_LEVEL_BOOSTER_FREQUENCY = PRE_LEVEL_BOOSTER_FREQ[1];
}

}  // namespace Gonflo
