#pragma once

#include "engine/core/component.h"

namespace Gonflo {

class BattlePassSingleRewardView;
struct BattlePassReward;

/// A row of the pass: its level on the track, between the free reward and the premium one.
class BattlePassRewardView : public Engine::Component {
public:
    static constexpr float Height = 242;
    /// From the track to the middle of either reward.
    static constexpr float ColumnX = 266;

    static BattlePassRewardView& Build(Engine::Object& root, const BattlePassReward& entry, int rewardLevel);

    void RefreshProgress();

private:
    int rewardLevel = 0;
    Engine::Ref<BattlePassSingleRewardView> freeRewardView;
    Engine::Ref<BattlePassSingleRewardView> premiumRewardView;
    Engine::Ref<Engine::Object> lockIndicator;
    Engine::Ref<Engine::Object> claimedIndicator;
    Engine::Ref<Engine::Object> toClaimIndicator;
    Engine::Ref<Engine::Object> levelProgressFill;
};

}  // namespace Gonflo
