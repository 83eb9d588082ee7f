/*
 * Turns a lifetime statistic into progress on one mission at a time. Setup saves where the current
 * mission's statistic stands as a start, and progress is the growth since then. GetReward pays a
 * completed mission, moves the saved level on, clears the start and runs Setup again for the next
 * mission. The level and the start live in Prefs, so both must change together.
 */
#include "progression/missions/missions_manager.h"

#include "economy/boosters/boosters.h"
#include "economy/currency/currency_manager.h"
#include "economy/currency/old_generic_reward_animator.h"
#include "engine/core/scenes.h"
#include "engine/storage/prefs.h"
#include "framework/haptics/haptic_helper.h"
#include "gameplay/flow/score/current_level.h"
#include "startup/config/ab_test_handler.h"
#include "startup/telemetry/game_global_stats.h"
#include "startup/telemetry/game_tracking.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr int CoinsFlown = 10;
constexpr const char* MISSION_LVL_KEY = "MissionLevel";
constexpr const char* MISSION_VALUE_START_KEY = "MissionValueStart";
// Below every valid start, so a statistic of 0 still counts as a start.
constexpr int NotStarted = -1;
constexpr TransactionInfo FromMission{TransactionPlacement::mission};

bool HasStarted() {
    return Prefs::GetInt(MISSION_VALUE_START_KEY, NotStarted) >= 0;
}

void PayBooster(GenericBoosterConfig& booster, int amount) {
    booster.Add(amount, FromMission);
    booster.onTutorialShown.Raise(true);
}

void PayCoins(int amount) {
    CurrencyManager::Instance()->AddCoins(amount, FromMission);
    OldGenericRewardAnimator::AnimateCurrency({.qty = amount, .steps = CoinsFlown});
}

void Pay(const Mission& mission) {
    Boosters& boosters = Boosters::Instance();
    switch (mission.reward) {
        case Mission::RewardType::BOOSTER_FREEZE: return PayBooster(boosters.freeze, mission.rewardValue);
        case Mission::RewardType::BOOSTER_STEEL: return PayBooster(boosters.steel, mission.rewardValue);
        case Mission::RewardType::BOOSTER_SHRINK: return PayBooster(boosters.shrink, mission.rewardValue);
        case Mission::RewardType::COINS: return PayCoins(mission.rewardValue);
    }
}

}  // namespace

// Until this holds, Setup saves no start, so what the player does before `startLevel` earns no
// progress.
bool MissionsManager::IsActive() {
    const QW_Missions& config = ABTestHandlerSO::Instance().missions;
    return config.Active && CurrentLevel::Get() >= config.startLevel;
}

int MissionsManager::Level() {
    return std::max(Prefs::GetInt(MISSION_LVL_KEY, 1), 1);
}

void MissionsManager::Awake() {
    GameGlobalStats::OnDataUpdated().Subscribe(*this, [this] { onRefresh.Raise(); });
    // The player may reach the start level in the middle of a run, so each scene load gives Setup
    // another try. A valid start is kept, which makes the repeats harmless.
    Use<Scenes>().loaded.Subscribe(*this, [this](int) { Setup(); });
    Setup();
}

void MissionsManager::Setup() {
    const int stat = CurrentMission().GetStat();
    // A start beyond the statistic is left from statistics that were lost.
    if (IsActive() && (!HasStarted() || Prefs::GetInt(MISSION_VALUE_START_KEY) > stat))
        Prefs::SetInt(MISSION_VALUE_START_KEY, stat);
    onRefresh.Raise();
}

const Mission& MissionsManager::CurrentMission() const {
    // The level keeps growing while the list wraps: with 5 missions, level 5 gives index 4 and
    // level 6 gives index 0 again.
    return data.missions[std::size_t(Level() - 1) % data.missions.size()];
}

int MissionsManager::GetMissionCurrentValue() const {
    if (!HasStarted()) return 0;
    const Mission& mission = CurrentMission();
    // It would otherwise hold up the chain for good.
    if (mission.IsOutgrown()) return mission.value;
    // With a start of 12 and a target of 5, a statistic of 15 gives 3, and one of 20 gives 8, cut
    // to 5.
    return Clamp(SaturatingAdd(mission.GetStat(), -Prefs::GetInt(MISSION_VALUE_START_KEY)), 0, mission.value);
}

bool MissionsManager::CheckIfCompleted() const {
    return IsActive() && HasStarted() && GetMissionCurrentValue() >= CurrentMission().value;
}

std::string MissionsManager::GetMissionCurrentInfo(bool isMiniVersion) const {
    const int progress = GetMissionCurrentValue();
    return isMiniVersion ? fmt::format("{}/{}", progress, CurrentMission().value) : CurrentMission().Describe(progress);
}

void MissionsManager::GetReward() {
    if (!CheckIfCompleted()) return;
    HapticHelper::MediumImpact();
    Pay(CurrentMission());
    // Reported before the level moves on, so that it carries the number of the mission just paid.
    GameTracking::MissionComplete(Level());
    Prefs::SetInt(MISSION_LVL_KEY, SaturatingAdd(Level(), 1));
    // Setup keeps a start that looks valid, and this one was taken from the finished mission's
    // statistic. The level has to change first, since Setup reads the statistic of the mission
    // that is current by then.
    Prefs::SetInt(MISSION_VALUE_START_KEY, NotStarted);
    Setup();
    // Paying has flushed, so without this a kill would let the reward be claimed again.
    Prefs::Flush();
}

}  // namespace Gonflo
