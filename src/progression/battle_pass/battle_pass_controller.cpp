/*
 * Keeps the level, the experience and a claim flag for each reward in `Prefs`, and raises events
 * from which the views redraw. The track is loaded in `Start`, and only while the pass is enabled;
 * until then `MaxLevel` is 0, so the level reads as 0 and nothing can be claimed. Claims, single
 * or all at once, pass through `CanClaim`.
 */
#include "progression/battle_pass/battle_pass_controller.h"

#include "engine/storage/prefs.h"
#include "startup/config/ab_test_handler.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr const char* LEVEL_KEY = "BattlePass_Level";
constexpr const char* EXPERIENCE_KEY = "BattlePass_Experience";

std::string ClaimKey(int rewardLevel, bool isFree) {
    return (isFree ? "BattlePass_RewardFree_" : "BattlePass_RewardPremium_") + std::to_string(rewardLevel);
}

}  // namespace

bool BattlePassController::IsEnabled() {
    return ABTestHandlerSO::Instance().battlePass.isEnabled;
}

void BattlePassController::Start() {
    if (!IsEnabled()) return;
    config = BattlePassConfig::Load();
    Initialize();
}

void BattlePassController::Initialize() const {
    onInitialize.Raise(config, Level(), Experience());
}

int BattlePassController::Level() const {
    return Clamp(Prefs::GetInt(LEVEL_KEY), 0, MaxLevel());
}

int BattlePassController::Experience() const {
    return Prefs::GetInt(EXPERIENCE_KEY);
}

// Surplus experience carries over, so one call can pass several levels. With thresholds of 10 and
// 20, 5 + 30 = 35 leaves 25 at level 1, then 5 at level 2. A negative delta never enters the loop,
// and no level is ever taken back. At the last level the experience simply adds up.
void BattlePassController::ChangeExperience(int delta) {
    int level = Level();
    int experience = SaturatingAdd(Experience(), delta);
    while (delta > 0 && level < MaxLevel() && experience >= config.rewards[level].experienceForLevelUp) {
        experience -= config.rewards[level].experienceForLevelUp;
        Prefs::SetInt(LEVEL_KEY, ++level);
        const int threshold = level < MaxLevel() ? config.rewards[level].experienceForLevelUp : 0;
        Log::Error("Level up {}/{} with 0(d:{})/{}", level, MaxLevel(), experience, threshold);
    }
    Prefs::SetInt(EXPERIENCE_KEY, experience);
    onChangeData.Raise(level, experience);
}

bool BattlePassController::WasRewardClaimed(int rewardLevel, bool isFree) const {
    return Prefs::GetInt(ClaimKey(rewardLevel, isFree)) == 1;
}

// `Level` can equal `MaxLevel`, which has no entry, hence the separate bound. On a track of 3 at
// level 3, entries 0 to 2 can be claimed. Entry 0 is open from level 0.
bool BattlePassController::CanClaim(int rewardLevel, bool isFree) const {
    return rewardLevel >= 0 && rewardLevel < MaxLevel() && rewardLevel <= Level() &&
           !WasRewardClaimed(rewardLevel, isFree);
}

bool BattlePassController::HasAnyRewardToClaim() const {
    for (int entry = 0; entry < MaxLevel(); ++entry)
        if (CanClaim(entry, true) || CanClaim(entry, false)) return true;
    return false;
}

void BattlePassController::ClaimReward(int rewardLevel, bool isFree) {
    if (!CanClaim(rewardLevel, isFree)) return;
    const BattlePassReward& entry = config.rewards[rewardLevel];
    const RewardData& reward = isFree ? entry.freeReward : entry.premiumReward;
    // First, because paying may flush.
    Prefs::SetInt(ClaimKey(rewardLevel, isFree), 1);
    reward.Claim();
    reward.Animate();
    onClaimReward.Raise();
}

void BattlePassController::ClaimAllUnlockedRewards() {
    for (int entry = 0; entry < MaxLevel(); ++entry)
        for (const bool isFree : {true, false}) ClaimReward(entry, isFree);
}

void BattlePassController::Restart() {
    Prefs::DeleteKey(LEVEL_KEY);
    Prefs::DeleteKey(EXPERIENCE_KEY);
    for (int entry = 0; entry < MaxLevel(); ++entry)
        for (const bool isFree : {true, false}) Prefs::SetInt(ClaimKey(entry, isFree), 0);
    Initialize();
    onChangeData.Raise(Level(), Experience());
}

}  // namespace Gonflo
