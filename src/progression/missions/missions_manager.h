#pragma once

#include "engine/core/event.h"
#include "framework/utility/singleton_mb.h"
#include "progression/missions/missions_data.h"

namespace Gonflo {

/// A chain of goals, one at a time, that starts over after the last. It lasts for the run.
class MissionsManager : public Framework::SingletonMB<MissionsManager> {
public:
    /// The mission or its progress may have changed.
    Engine::Event<> onRefresh;

    /// Missions are on, and the player has come far enough.
    static bool IsActive();
    /// The number of the current mission, from 1.
    static int Level();

    const Mission& CurrentMission() const;
    /// From 0 to the mission's target.
    int GetMissionCurrentValue() const;
    bool CheckIfCompleted() const;
    std::string GetMissionCurrentInfo(bool isMiniVersion) const;
    /// Pays a completed mission, and starts the next.
    void GetReward();

private:
    void Awake() override;
    /// Notes where the mission's statistic stands, unless that is done or missions are not active yet.
    void Setup();

    MissionsData data = MissionsData::Load();
};

}  // namespace Gonflo
