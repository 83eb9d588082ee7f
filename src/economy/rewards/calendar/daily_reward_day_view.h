#pragma once

#include "engine/core/component.h"
#include "frontend/forward.h"

namespace Theme {
class Slab;
}

namespace Gonflo {

/// One day of the login calendar: locked, to be claimed today, missed but still claimable, or claimed.
class DailyRewardDayView : public Engine::Component {
public:
    /// Fills `root`, which is 250 wide for each reward of the day.
    static DailyRewardDayView& Build(Engine::Object& root, int dayIndex);

    void Refresh();

private:
    void ClaimReward();

    int dayIndex = 0;
    Engine::Ref<Theme::Slab> ground;
    Engine::Ref<Engine::CanvasGroup> rewards;
    Engine::Ref<Engine::Object> lockObject;
    Engine::Ref<Engine::Object> claimedObject;
    Engine::Ref<Theme::ChunkyButton> claimButton;
};

}  // namespace Gonflo
