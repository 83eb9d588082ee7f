#pragma once

#include "engine/core/component.h"
#include "frontend/forward.h"

namespace Gonflo {

struct QuestReward;

/// One quest's reward in the chain on the quests screen.
class QuestRewardItem : public Engine::Component {
public:
    /// Adds a tile to `row`.
    static QuestRewardItem& Build(Engine::Object& row);
    /// The one that is neither locked nor claimed stands out.
    void Setup(const QuestReward& reward, bool locked, bool claimed);

private:
    Engine::Ref<Engine::Box> ground;
    Engine::Ref<Engine::Image> rewardIcon;
    Engine::Ref<Engine::Label> amountLabel;
    Engine::Ref<Engine::Object> lockIcon;
    Engine::Ref<Engine::Object> claimIcon;
};

}  // namespace Gonflo
