#pragma once

#include "competitions/race/race_contestant.h"

/// The rivals of the race, who are kept in the saved preferences. Nothing here flushes.
namespace Gonflo::RaceRivals {

/// Each gets a name and a flag that no other has.
void DrawIdentities();
void DrawFinishTimes(const EpisodeRaceConfig& config);

/// The player and the rivals, ranked, that many seconds into the race.
RaceContestants Standings(float playerProgress, double elapsed);

}  // namespace Gonflo::RaceRivals
