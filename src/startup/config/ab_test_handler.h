#pragma once

#include "framework/utility/so_singleton.h"
#include "startup/config/records/ab_test_list.h"
#include "startup/config/remote_records.h"

namespace Gonflo {

/// The one place where remote configuration enters the game: `ABTestHandlerSO::Instance().feverMode.Enabled`.
///
/// It holds the defaults until the configuration is applied, just before the router scene, so read a value when it is
/// needed and do not keep it. Remote values are of the right type, but may be of any size or sign.
/// `GlobalVariables` holds four more records.
class ABTestHandlerSO : public Framework::SOSingleton<ABTestHandlerSO>, public RemoteRecords, public ABTestList {
public:
    /// Levels between two mini-games on the saga map; at least 1.
    int miniGameFreqOnSagaMap = MiniGamesFrequency().MiniGameFreqOnSagaMap();
    int lostMovesByEnemy = QW_lostMoves().lostMovesByEnemy;
    bool KILL_ENEMY_FASTER = false;
    bool PRE_LEVEL_BOOSTER = false;
    int PRE_LEVEL_BOOSTER_FIRST_LEVEL = -1;
    int PRE_LEVEL_BOOSTER_FREQUENCY = -1;

    float ENEMY_SPEED_COEF() const { return enemySpeedCoef.Speed(); }
    float ENEMY_SPEED_LOOP_MULT() const { return enemySpeedCoef.loopMultiplier; }
    float ENEMY_MAX_SPEED() const { return enemySpeedCoef.maxEnemySpeed; }
    float ENEMY_EXPLOSION_TIME_COEF() const { return enemyExplosionTimeCoef.Coef(); }
    float LOCK_VALUE_COEF() const { return lockValueCoef.Percent(); }
    float INFLATE_SPEED_COEF() const { return inflateSpeedCoef.COEF(); }
    bool INFLATE_SLOWER() const { return inflateSlower.ACTIVATED(); }
    bool GRADIANT_BALLOON() const { return gradientBalloon.GRADIENT_BALLOON(); }
    /// Despite their names, true means that these two play.
    bool NO_ROPE_HAPTICS() const { return noRopeHaptics.ACTIVATED(); }
    bool NO_ROPE_SOUNDS() const { return noRopeSounds.ACTIVATED(); }

    /// Reads every record from the publisher, selects the level list and orders the mini-games. Once a launch.
    void UpdateZendralRemoteSettings();
    void CheckOverrideMaxEnemyHardLevel();

private:
    void LoadRemoteConfig();
    void LoadABTestList();
};

}  // namespace Gonflo
