#pragma once

#include "engine/core/event.h"
#include "framework/utility/singleton_mb.h"
#include "progression/battle_pass/battle_pass_config.h"

namespace Gonflo {

/// The player's way along the battle pass: each cleared room gives experience, and each level two rewards to claim.
class BattlePassController : public Framework::SingletonMB<BattlePassController> {
public:
    /// The track, the level and the experience.
    Engine::Event<const BattlePassConfig&, int, int> onInitialize;
    /// The level and the experience.
    Engine::Event<int, int> onChangeData;
    Engine::Event<> onClaimReward;
    /// Asks for the screen.
    Engine::Event<> onDisplay;

    static bool IsEnabled();

    /// The levels completed, up to `MaxLevel`. The entries up to and including this one are unlocked.
    int Level() const;
    /// Towards the next level.
    int Experience() const;
    int MaxLevel() const { return int(config.rewards.size()); }
    void ChangeExperience(int delta);

    bool WasRewardClaimed(int rewardLevel, bool isFree) const;
    bool CanClaim(int rewardLevel, bool isFree) const;
    bool HasAnyRewardToClaim() const;
    /// Does nothing for a reward that is locked or already claimed.
    void ClaimReward(int rewardLevel, bool isFree);
    void ClaimAllUnlockedRewards();

    void Show() const { onDisplay.Raise(); }
    /// Forgets all progress and all claims.
    void Restart();

private:
    void Start() override;
    void Initialize() const;

    BattlePassConfig config;
};

}  // namespace Gonflo
