#pragma once

#include "competitions/race/race_contestant.h"
#include "engine/core/component.h"

namespace Gonflo {

class OwedReward;
class RaceEndPanel;
class RaceMinimapController;
class RaceProgressPanel;
class RaceStartPanel;

/// A race over a stretch of levels against four rivals, whose finish times are drawn at the start. It lives on the map:
/// each time that opens, it offers a race, shows the standings or announces the result.
class EpisodeRaceManager : public Engine::Component {
public:
    /// The level at which the running race began, or else the one from which the next is offered.
    static constexpr const char* RaceStartingLevelKey = "RaceStartingLevel";

    EpisodeRaceConfig config;

    /// `minimapSlot` belongs to a side column of the map.
    static EpisodeRaceManager& Build(Engine::Object& root, Engine::Object& minimapSlot);
    static std::string GoalText(int targetLevel);

    /// Offers a race against new rivals.
    void ShowStart();
    void StartRace();
    /// For a start that costs a video, with whether that was watched.
    void StartRaceWithAd(bool isCompleted);
    void ClaimRaceReward();

    /// Closing it while no race runs postpones the offer by a few levels.
    void ToggleStartPanel(bool isActive);
    void ToggleProgressPanel(bool isActive);
    void ToggleEndPanel(bool isActive);
    void ToggleEndLostPanel(bool isActive);

    /// In coins; rank 0 is the first place.
    int GetRewardByRank(int rank) const;

private:
    void Awake() override;
    void Start() override;

    void ConsiderOffer();
    Engine::Routine UpdateContestantsProgress();
    void FinishRace();
    void LoseRace();
    /// Reports the result, and says when the next race is offered.
    void EndRace(int place, int levelsToNextOffer);

    int TargetLevel() const;
    /// As they stand now.
    RaceContestants Contestants() const;
    void TogglePanel(Engine::Object& panel, bool isActive);
    void UpdateRaceFlags() const;

    Engine::Ref<Engine::Object> background;
    Engine::Ref<RaceStartPanel> startPanel;
    Engine::Ref<RaceProgressPanel> progressPanel;
    Engine::Ref<RaceEndPanel> endPanel;
    Engine::Ref<Engine::Object> endLostPanel;
    Engine::Ref<RaceMinimapController> minimap;
    /// The race is over once its result shows, so that panel would not come back after a quit.
    Engine::Ref<OwedReward> owedPrize;
    int endRewardValue = 0;
};

}  // namespace Gonflo
