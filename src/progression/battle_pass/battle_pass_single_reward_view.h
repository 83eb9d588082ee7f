/*
 * Declares a component that is made through a static Build from a reward, its level and whether it
 * is free, and that holds references to a button, a canvas group and four indicator objects, all
 * of them private.
 */
#pragma once

#include "engine/core/component.h"
#include "frontend/forward.h"

namespace Gonflo {

class RewardData;

/// One reward of the pass: locked, waiting for a tap, or claimed.
class BattlePassSingleRewardView : public Engine::Component {
public:
    static BattlePassSingleRewardView& Build(Engine::Object& root, const RewardData& reward, int rewardLevel,
                                             bool isFree);

    void RefreshIndicators();

private:
    void ClaimReward();

    int rewardLevel = 0;
    bool isFree = true;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Object> lockIndicator;
    Engine::Ref<Engine::Object> claimedIndicator;
    Engine::Ref<Engine::Object> toClaimIndicator;
    Engine::Ref<Engine::Object> glowToClaim;
};

}  // namespace Gonflo
